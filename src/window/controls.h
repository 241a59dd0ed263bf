// The window's controls, typed, page by page: filled once by the builder from the layout
// table, so nothing else looks a control up by its name.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <array>
#include <string>
#include <vector>

#include "core/live/live_readout.h"
#include "core/registers/register_rules.h"
#include "core/registers/status_bits.h"
#include "toolkit/widgets.h"

namespace dravo {

// "Nastawienia": the settings edits and the commands that move the image.
struct SettingsControls {
  std::array<QLineEdit *, EditBoxRows.size()> editBoxes{};  // in EditBoxRows' order
  std::array<SpinEdit *, SpinEditRows.size()> spinEdits{};  // in SpinEditRows' order
  std::array<QPushButton *, SpinEditRows.size()> zapisz{};  // beside each spin edit
  std::array<QPushButton *, 6> commands{};                  // Button1 .. Button6
  QLabel *STAVJ = nullptr, *TPSST = nullptr, *LAMST = nullptr;
  QLabel *Nacteni = nullptr,
         *Nacteni1 = nullptr;                   // "dane naczytane", here and on the status page (built later)
  QWidget *named(std::string_view name) const;  // an edit box or a spin edit of the rule tables
};

// The live readings in the settings page's "Aktualní" box, their markers, and the load
// region's boxes.
struct ReadoutControls {
  QLineEdit *Lambda = nullptr, *TPS = nullptr, *Poloha = nullptr;
  BarGauge *lambdaCG1 = nullptr, *TPSCG = nullptr;
  QWidget *HraniceLambdaL = nullptr, *TPS1L = nullptr, *TPS2L = nullptr, *TPS3L = nullptr;
  std::array<QGroupBox *, LoadRegionCount> regionBoxes{};  // GroupBox2, 10, 11, 12
  std::vector<QWidget *> live() const;                     // greyed while the values are stale
};

// "odczyt ": the readings large, in volts, against their thresholds and the position's limits.
struct ReadoutPageControls {
  QLabel *L2 = nullptr, *L3 = nullptr, *L4 = nullptr, *NapetiL = nullptr, *NapetiT = nullptr;
  BarGauge *LaAnalog = nullptr, *TPSAnalog = nullptr, *PolohaAnalog = nullptr;
  QWidget *HraniceLambda = nullptr, *TPS1 = nullptr, *TPS2 = nullptr, *TPS3 = nullptr;
  QWidget *PolohaMax = nullptr, *PolohaMin = nullptr;
  std::vector<QWidget *> live() const;  // greyed while the values are stale
};

// "Lambda / TPS status": the status bits, the four thresholds, the emulation test.
struct StatusControls {
  std::array<QRadioButton *, StatusRadioRules.size()> radios{};  // in StatusRadioRules' order
  std::array<QLineEdit *, 4> Prom{};                             // Prom29 .. Prom32
  std::array<QLabel *, 4> thresholdLabels{};                     // Label34 .. Label37
  QPushButton *Button25 = nullptr, *Button26 = nullptr;
  QPushButton *Button27 = nullptr, *Button32 = nullptr;  // the emulation test
  QLabel *EmText = nullptr, *EmHex = nullptr;
  QRadioButton *radio(const char *name) const;  // one of StatusRadioRules' buttons
};

// "Servis": configuration files.
struct FilesControls {
  QPushButton *Button23 = nullptr, *Button24 = nullptr;
  QListWidget *FLB = nullptr;
};

// "On board diagnostics".
struct DiagnosticsControls {
  QLineEdit *VJednotky = nullptr, *CSerie = nullptr, *RVyroby = nullptr, *PCelkem = nullptr, *PLPG = nullptr,
            *STacho = nullptr, *Servis = nullptr, *CServisu = nullptr;
  std::array<QLineEdit *, 8> counters{};  // CVB CVC CMB CMC CVEB CVEC CMAB CMAC
  QPushButton *Button28 = nullptr, *Button33 = nullptr, *Button34 = nullptr, *ReportButton = nullptr;
  QLabel *NacteniDiag = nullptr;
  QWidget *page = nullptr;  // TabSheet6
};

// The line under the pages.
struct StatusLineControls {
  QStatusBar *bar = nullptr;
  QLabel *connection = nullptr, *lamp = nullptr, *edits = nullptr, *recording = nullptr, *vehicle = nullptr;
  QPushButton *chart = nullptr;
};

// Filled page by page as the pages are built: a page not built yet has null controls.
struct FormControls {
  QTabWidget *PageControl1 = nullptr;
  SettingsControls settings;
  ReadoutControls readout;
  ReadoutPageControls readoutPage;
  StatusControls status;
  FilesControls files;
  DiagnosticsControls diagnostics;
  StatusLineControls statusLine;
  std::vector<std::string> bound;  // every name bound, in order: each once
};

// The controls the builder made, by name: the page control and the status line, then those
// of one page (its object name). A name missing or of another type stops the program at once.
void bindWindowControls(const QHash<QString, QWidget *> &byName, FormControls &controls);
void bindPageControls(const QHash<QString, QWidget *> &byName, std::string_view page, FormControls &controls);

// The control that shows register NUMBER (2..32) on the settings or status page, if one does.
QWidget *controlOfRegister(const FormControls &controls, int number);

}  // namespace dravo
