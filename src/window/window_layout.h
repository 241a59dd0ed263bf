// The window's controls as data: kind, system name, parent, caption, geometry and font.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace dravo {

enum class ControlKind {
  Page,   // a page of PageControl1; text is its tab caption
  Group,  // group box; colour is its background when set
  Label,
  Panel,  // a captioned panel beside a settings edit
  Edit,   // editable edit box
  ReadOnlyEdit,
  DiagnosticField,  // read-only with the clActiveBorder background
  Spin,             // 0..255 spin edit
  Button,
  Radio,
  Gauge,  // bar gauge; value is its maximum
  RedMarker,
  BlueMarker,
  FileList,
  Arrow,  // decoration in the TPS-threshold boxes; value 1 points right
};

struct FontSpec {
  const char* family = nullptr;  // null: the parent's font
  int pixels = 0;
  bool bold = false;
};

struct ControlSpec {
  ControlKind kind;
  const char* name;
  const char* parent;  // null: the window
  const char* text;
  int x, y, w, h;
  FontSpec font = {};
  std::int64_t colour = -1;  // Windows colour 0x00BBGGRR, or -1 for the default
  int value = 0;
  bool visible = true;
};

std::span<const ControlSpec> windowLayout();

// The pages of PageControl1 in their order, and the controls that lie on PAGE (directly or
// in its boxes), parents before their children.
std::span<const ControlSpec* const> windowPages();
std::vector<const ControlSpec*> controlsOfPage(std::string_view page);

inline constexpr int WindowWidth = 632;
inline constexpr int WindowHeight = 451;

}  // namespace dravo
