/*
 * Describes the window's controls as one flat table and answers which of them lie on which page.
 * The parts that repeat no pattern stand in kFixed; build() copies them and appends the contents
 * of the region boxes, then the threshold boxes with theirs. windowLayout() builds the table on
 * its first call and keeps it unchanged, so the pointers handed out by windowPages() and
 * controlsOfPage() stay valid while the program runs. Children name their parent by its system
 * name, and a parent must stand before its children. Captions marked with QT_TRANSLATE_NOOP are
 * stored as source text, to be looked up in the "Window" context.
 */
#include "window/window_layout.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/settings/translation.h"

namespace dravo {

namespace {
using K = ControlKind;

// A constant's name gives its family, its size in pixels and a B for bold, so a changed value
// needs a changed name. Controls listed with no font, or with {}, keep a null family and take
// their parent's font.
constexpr FontSpec Sans16B{"MS Sans Serif", 16, true};
constexpr FontSpec Sans16{"MS Sans Serif", 16, false};
constexpr FontSpec Sans15{"MS Sans Serif", 15, false};
constexpr FontSpec Sans12B{"MS Sans Serif", 12, true};
constexpr FontSpec Arial64B{"Arial", 64, true};
constexpr FontSpec Arial37{"Arial", 37, false};
constexpr FontSpec Arial21B{"Arial", 21, true};
constexpr FontSpec Arial16B{"Arial", 16, true};
constexpr FontSpec Arial15B{"Arial", 15, true};
constexpr FontSpec Arial13B{"Arial", 13, true};
constexpr FontSpec Arial12{"Arial", 12, false};
constexpr FontSpec Arial11B{"Arial", 11, true};

// These values have blue in the high byte and red in the low one. In 0x008000 the middle byte is
// green, so this one reads the same in either order.
constexpr std::int64_t Green = 0x008000;
// Blue 0x80, green 0xFF, red 0.
constexpr std::int64_t SpringGreen = 0x80FF00;
// Blue and green full, red 0, which is cyan; read as 0xRRGGBB the same number would be yellow.
constexpr std::int64_t Aqua = 0xFFFF00;
// Blue full; read as 0xRRGGBB this would be red.
constexpr std::int64_t Blue = 0xFF0000;

// Everything but the contents of the four region boxes, which repeat one pattern.
const ControlSpec kFixed[] = {
    {K::Page, "TabSheet1", nullptr, QT_TRANSLATE_NOOP("Window", "Nastawienia"), 0, 0, 0, 0},
    {K::Page, "TabSheet2", nullptr, QT_TRANSLATE_NOOP("Window", "odczyt "), 0, 0, 0, 0},
    {K::Page, "TabSheet3", nullptr, QT_TRANSLATE_NOOP("Window", "Servis"), 0, 0, 0, 0},
    {K::Page, "TabSheet4", nullptr, QT_TRANSLATE_NOOP("Window", "Lambda / TPS status"), 0, 0, 0, 0},
    {K::Page, "TabSheet6", nullptr, QT_TRANSLATE_NOOP("Window", "On board diagnostics"), 0, 0, 0, 0},

    // Page "Nastawienia": settings edits.
    {K::Panel, "Panel1", "TabSheet1", QT_TRANSLATE_NOOP("Window", "granica lambdy"), 4, 6, 126, 28, Arial12},
    {K::Edit, "HraNapLambda", "TabSheet1", "0", 134, 6, 50, 28, Sans16B},
    {K::Panel, "Panel2", "TabSheet1", QT_TRANSLATE_NOOP("Window", "czas ignor lambgy"), 4, 38, 126, 28,
     Arial12},
    {K::Edit, "CasIgnLambdy", "TabSheet1", "0", 134, 38, 50, 28, Sans16B},
    {K::Panel, "Panel3", "TabSheet1", QT_TRANSLATE_NOOP("Window", "pozycja wyjśćiowa"), 4, 70, 126, 28,
     Arial12},
    {K::Edit, "VychPolMotoru", "TabSheet1", "0", 134, 70, 50, 28, Sans16B},

    // Current values.
    {K::Group, "GroupBox1", "TabSheet1", QT_TRANSLATE_NOOP("Window", " Aktualní "), 190, 0, 240, 118, Sans16,
     Green},
    {K::Label, "Label1", "GroupBox1", QT_TRANSLATE_NOOP("Window", "Poloha"), 4, 24, 62, 22},
    {K::Label, "Label2", "GroupBox1", "Lambda", 4, 55, 62, 22},
    {K::Label, "Label3", "GroupBox1", "TPS", 4, 86, 62, 22},
    {K::Label, "Label4", "GroupBox1", QT_TRANSLATE_NOOP("Window", "bohatá/chudá"), 130, 24, 108, 20, Sans15},
    {K::ReadOnlyEdit, "Poloha", "GroupBox1", "0", 66, 20, 58, 28, Sans16B},
    {K::ReadOnlyEdit, "Lambda", "GroupBox1", "0", 66, 51, 58, 28, Sans16B},
    {K::ReadOnlyEdit, "TPS", "GroupBox1", "0", 66, 82, 58, 28, Sans16B},
    {K::Gauge, "lambdaCG1", "GroupBox1", "", 130, 51, 100, 28, {}, Green, 60},
    {K::Gauge, "TPSCG", "GroupBox1", "", 130, 82, 100, 28, {}, Blue, 255},
    {K::BlueMarker, "HraniceLambdaL", "GroupBox1", "", 10, 47, 10, 30},
    {K::BlueMarker, "TPS1L", "GroupBox1", "", 10, 80, 10, 30},
    {K::BlueMarker, "TPS2L", "GroupBox1", "", 10, 79, 10, 30},
    {K::BlueMarker, "TPS3L", "GroupBox1", "", 10, 80, 10, 30},

    // Command buttons; their captions come from the settings file at start-up.
    {K::Button, "Button1", "TabSheet1", QT_TRANSLATE_NOOP("Window", "Odešli do ŘJ"), 434, 4, 96, 30, Sans12B},
    {K::Button, "Button2", "TabSheet1", QT_TRANSLATE_NOOP("Window", "Načti z ŘJ"), 532, 4, 96, 30, Sans12B},
    {K::Button, "Button3", "TabSheet1", QT_TRANSLATE_NOOP("Window", "Konec"), 434, 38, 96, 30, Sans12B},
    {K::Button, "Button4", "TabSheet1", "RAM->EEPROM", 532, 38, 96, 30, Sans12B},
    {K::Button, "Button5", "TabSheet1", QT_TRANSLATE_NOOP("Window", "Tovární reset"), 434, 72, 96, 30,
     Sans12B},
    {K::Button, "Button6", "TabSheet1", "EEPROM -> RAM", 532, 72, 96, 30, Sans12B},
    {K::Label, "Nacteni", "TabSheet1", QT_TRANSLATE_NOOP("Window", "dane naczytane"), 470, 104, 140, 16,
     Arial13B, -1, 0, false},

    // Region boxes, in the order of rising load; their contents are added below.
    {K::Group, "GroupBox2", "TabSheet1", QT_TRANSLATE_NOOP("Window", "bieg jałowy"), 12, 122, 150, 250,
     Arial16B, SpringGreen},
    {K::Group, "GroupBox10", "TabSheet1", QT_TRANSLATE_NOOP("Window", "małe obciążenie"), 162, 122, 150, 250,
     Arial16B, SpringGreen},
    {K::Group, "GroupBox11", "TabSheet1", QT_TRANSLATE_NOOP("Window", "duże obciążenie"), 312, 122, 150, 250,
     Arial16B, SpringGreen},
    {K::Group, "GroupBox12", "TabSheet1", QT_TRANSLATE_NOOP("Window", "maxymalne"), 462, 122, 150, 250,
     Arial16B, SpringGreen},

    // Status-bit boxes along the bottom edge.
    {K::Group, "GroupBox3", "TabSheet1", "", 12, 374, 196, 46, Arial21B, SpringGreen},
    {K::Label, "LabelSTAVJ", "GroupBox3", "STAVJ", 6, 12, 76, 28},
    {K::Label, "STAVJ", "GroupBox3", "00000000", 84, 12, 108, 28},
    {K::Group, "GroupBox4", "TabSheet1", "", 214, 374, 196, 46, Arial21B, SpringGreen},
    {K::Label, "LabelTPSST", "GroupBox4", "TPSST", 6, 12, 76, 28},
    {K::Label, "TPSST", "GroupBox4", "00000000", 84, 12, 108, 28},
    {K::Group, "GroupBox5", "TabSheet1", "", 416, 374, 196, 46, Arial21B, SpringGreen},
    {K::Label, "LabelLAMST", "GroupBox5", "LAMST", 6, 12, 76, 28},
    {K::Label, "LAMST", "GroupBox5", "00000000", 84, 12, 108, 28},

    // Page "odczyt ": three rows of title, value, voltage, gauge and markers.
    {K::Label, "Label13", "TabSheet2", "Lambda", 20, 6, 290, 74, Arial64B},
    {K::Label, "L2", "TabSheet2", "0", 320, 6, 130, 74, Arial64B},
    {K::Label, "NapetiL", "TabSheet2", "0V", 460, 30, 160, 44, Arial37},
    {K::Gauge, "LaAnalog", "TabSheet2", "", 20, 110, 600, 23, {}, Blue, 60},
    {K::RedMarker, "HraniceLambda", "TabSheet2", "", 10, 82, 20, 30},
    {K::Label, "Label14", "TabSheet2", "TPS", 20, 146, 290, 74, Arial64B},
    {K::Label, "L3", "TabSheet2", "0", 320, 146, 130, 74, Arial64B},
    {K::Label, "NapetiT", "TabSheet2", "0V", 460, 170, 160, 44, Arial37},
    {K::Gauge, "TPSAnalog", "TabSheet2", "", 20, 250, 600, 23, {}, Blue, 255},
    {K::RedMarker, "TPS1", "TabSheet2", "", 10, 220, 20, 30},
    {K::RedMarker, "TPS2", "TabSheet2", "", 10, 220, 20, 30},
    {K::RedMarker, "TPS3", "TabSheet2", "", 10, 220, 20, 30},
    {K::Label, "Label15", "TabSheet2", QT_TRANSLATE_NOOP("Window", "Position"), 20, 286, 300, 74, Arial64B},
    {K::Label, "L4", "TabSheet2", "0", 320, 286, 130, 74, Arial64B},
    {K::Gauge, "PolohaAnalog", "TabSheet2", "", 20, 390, 600, 23, {}, Blue, 255},
    {K::RedMarker, "PolohaMax", "TabSheet2", "", 10, 360, 20, 30},
    {K::RedMarker, "PolohaMin", "TabSheet2", "", 10, 360, 20, 30},

    // Page "Servis".
    {K::Button, "Button24", "TabSheet3", QT_TRANSLATE_NOOP("Window", "wprowadź do databazy"), 8, 8, 200, 30},
    {K::Button, "Button23", "TabSheet3", QT_TRANSLATE_NOOP("Window", "czytaj z databazy"), 216, 8, 200, 30},
    {K::FileList, "FLB", "TabSheet3", "", 8, 46, 608, 370},
    {K::Edit, "Edit1", "TabSheet3", "*.cfg", 424, 8, 100, 24, {}, -1, 0, false},

    // Page "Lambda / TPS status".
    {K::Group, "GroupBox9", "TabSheet4", QT_TRANSLATE_NOOP("Window", "typ sondy lambda"), 8, 4, 200, 74},
    {K::Radio, "Typ1", "GroupBox9", "0 - 1.2 V", 10, 22, 180, 22},
    {K::Radio, "Typ5", "GroupBox9", "0 - 5 V", 10, 46, 180, 22},
    {K::Group, "GroupBox13", "TabSheet4", QT_TRANSLATE_NOOP("Window", "typ emulacji lambdy"), 8, 82, 200,
     122},
    {K::Radio, "R00", "GroupBox13", QT_TRANSLATE_NOOP("Window", "odcienta"), 10, 22, 180, 22, {}, -1, 1},
    {K::Radio, "R10", "GroupBox13", QT_TRANSLATE_NOOP("Window", "równoległa"), 10, 46, 180, 22, {}, -1, 1},
    {K::Radio, "R01", "GroupBox13", QT_TRANSLATE_NOOP("Window", "stała"), 10, 70, 180, 22},
    {K::Radio, "R11", "GroupBox13", QT_TRANSLATE_NOOP("Window", "zmienna"), 10, 94, 180, 22, {}, -1, 1},
    {K::Group, "GroupBox14", "TabSheet4", QT_TRANSLATE_NOOP("Window", "lambda"), 216, 4, 232, 74},
    {K::Radio, "TypNorm", "GroupBox14", QT_TRANSLATE_NOOP("Window", "normalna  1V = bogata"), 10, 22, 214,
     22},
    {K::Radio, "TypOpak", "GroupBox14", QT_TRANSLATE_NOOP("Window", "odwrotna  1V = uboga"), 10, 46, 214, 22},
    {K::Group, "GroupBox15", "TabSheet4", "TPS ", 216, 82, 232, 74},
    {K::Radio, "Stoupajici", "GroupBox15", QT_TRANSLATE_NOOP("Window", "wzrastająncy"), 10, 22, 214, 22},
    {K::Radio, "Klesajici", "GroupBox15", QT_TRANSLATE_NOOP("Window", "malejąoncy"), 10, 46, 214, 22},
    {K::Label, "Label34", "TabSheet4", QT_TRANSLATE_NOOP("Window", "Hranice  Min 1"), 456, 10, 100, 20},
    {K::Edit, "Prom29", "TabSheet4", "0", 560, 6, 56, 26},
    {K::Label, "Label35", "TabSheet4", QT_TRANSLATE_NOOP("Window", "Hranice Max 1"), 456, 40, 100, 20},
    {K::Edit, "Prom30", "TabSheet4", "0", 560, 36, 56, 26},
    {K::Label, "Label36", "TabSheet4", QT_TRANSLATE_NOOP("Window", "Hranice  Min 2"), 456, 70, 100, 20},
    {K::Edit, "Prom31", "TabSheet4", "0", 560, 66, 56, 26},
    {K::Label, "Label37", "TabSheet4", QT_TRANSLATE_NOOP("Window", "Hranice Max 2"), 456, 100, 100, 20},
    {K::Edit, "Prom32", "TabSheet4", "0", 560, 96, 56, 26},
    {K::Button, "Button25", "TabSheet4", QT_TRANSLATE_NOOP("Window", QT_TRANSLATE_NOOP("Window", "zapisz")),
     456, 132, 76, 30},
    {K::Button, "Button26", "TabSheet4", QT_TRANSLATE_NOOP("Window", "powróć"), 540, 132, 76, 30},
    {K::Label, "Nacteni1", "TabSheet4", QT_TRANSLATE_NOOP("Window", "dane naczytane"), 456, 170, 160, 22,
     Arial16B, -1, 0, false},
    {K::Group, "GroupBox16", "TabSheet4", QT_TRANSLATE_NOOP("Window", "odczyt zachowania lambdy"), 8, 212,
     608, 150},
    {K::Button, "Button27", "GroupBox16", QT_TRANSLATE_NOOP("Window", "bieg jałowy"), 12, 28, 220, 34},
    {K::Button, "Button32", "GroupBox16", QT_TRANSLATE_NOOP("Window", "obciążenie"), 12, 72, 220, 34},
    {K::Label, "EmText", "GroupBox16", "", 250, 32, 350, 26, Arial16B},
    {K::Label, "EmHex", "GroupBox16", "", 250, 76, 100, 26, Arial16B},

    // Page "On board diagnostics".
    {K::Label, "LabelVJednotky", "TabSheet6", QT_TRANSLATE_NOOP("Window", "versia"), 8, 4, 190, 18},
    {K::DiagnosticField, "VJednotky", "TabSheet6", "0", 8, 24, 190, 26},
    {K::Label, "LabelCSerie", "TabSheet6", QT_TRANSLATE_NOOP("Window", "model"), 216, 4, 190, 18},
    {K::DiagnosticField, "CSerie", "TabSheet6", "0", 216, 24, 190, 26},
    {K::Label, "LabelRVyroby", "TabSheet6", QT_TRANSLATE_NOOP("Window", "rok produkcji"), 424, 4, 190, 18},
    {K::DiagnosticField, "RVyroby", "TabSheet6", "0", 424, 24, 190, 26},
    {K::Label, "LabelPCelkem", "TabSheet6", QT_TRANSLATE_NOOP("Window", "praca całkovita"), 8, 54, 190, 18},
    {K::DiagnosticField, "PCelkem", "TabSheet6", "0", 8, 74, 190, 26},
    {K::Label, "LabelPLPG", "TabSheet6", QT_TRANSLATE_NOOP("Window", "praca na gazie"), 216, 54, 190, 18},
    {K::DiagnosticField, "PLPG", "TabSheet6", "0", 216, 74, 190, 26},
    {K::Label, "LabelSTacho", "TabSheet6", QT_TRANSLATE_NOOP("Window", "przebieg"), 8, 104, 190, 18},
    {K::Edit, "STacho", "TabSheet6", "0", 8, 124, 190, 26},
    {K::Label, "LabelServis", "TabSheet6", QT_TRANSLATE_NOOP("Window", "ostatni servis"), 216, 104, 190, 18},
    {K::DiagnosticField, "Servis", "TabSheet6", "0", 216, 124, 190, 26},
    {K::Label, "LabelCServisu", "TabSheet6", QT_TRANSLATE_NOOP("Window", "numer servisu"), 424, 104, 190, 18},
    {K::DiagnosticField, "CServisu", "TabSheet6", "0", 424, 124, 190, 26},
    {K::Group, "GroupBox17", "TabSheet6", QT_TRANSLATE_NOOP("Window", "błendy w czasie eksplatacji "), 8, 158,
     608, 184},
    {K::Group, "GroupBox20", "GroupBox17", "", 8, 22, 220, 154},
    {K::Label, "LabelErrIdle", "GroupBox20", QT_TRANSLATE_NOOP("Window", "bieg jałowy"), 8, 26, 204, 20},
    {K::Label, "LabelErrSmall", "GroupBox20", QT_TRANSLATE_NOOP("Window", "małe obciążenie"), 8, 58, 204, 20},
    {K::Label, "LabelErrLarge", "GroupBox20", QT_TRANSLATE_NOOP("Window", "duże obciążenie"), 8, 90, 204, 20},
    {K::Label, "LabelErrMax", "GroupBox20", QT_TRANSLATE_NOOP("Window", "maxymalne obciążenie"), 8, 122, 204,
     20},
    {K::Group, "GroupBox18", "GroupBox17", QT_TRANSLATE_NOOP("Window", "bogata"), 236, 22, 180, 154},
    {K::DiagnosticField, "CVB", "GroupBox18", "0", 10, 22, 160, 26},
    {K::DiagnosticField, "CMB", "GroupBox18", "0", 10, 54, 160, 26},
    {K::DiagnosticField, "CVEB", "GroupBox18", "0", 10, 86, 160, 26},
    {K::DiagnosticField, "CMAB", "GroupBox18", "0", 10, 118, 160, 26},
    {K::Group, "GroupBox19", "GroupBox17", QT_TRANSLATE_NOOP("Window", "uboga"), 424, 22, 176, 154},
    {K::DiagnosticField, "CVC", "GroupBox19", "0", 10, 22, 156, 26},
    {K::DiagnosticField, "CMC", "GroupBox19", "0", 10, 54, 156, 26},
    {K::DiagnosticField, "CVEC", "GroupBox19", "0", 10, 86, 156, 26},
    {K::DiagnosticField, "CMAC", "GroupBox19", "0", 10, 118, 156, 26},
    {K::Label, "NacteniDiag", "TabSheet6", QT_TRANSLATE_NOOP("Window", "dane naczytane"), 8, 348, 160, 18,
     Arial13B, -1, 0, false},
    {K::Button, "Button33", "TabSheet6", QT_TRANSLATE_NOOP("Window", "kasowanie błędów"), 176, 372, 140, 34},
    {K::Button, "Button28", "TabSheet6", QT_TRANSLATE_NOOP("Window", "odczytanie "), 324, 372, 140, 34},
    {K::Button, "Button34", "TabSheet6", QT_TRANSLATE_NOOP("Window", "zapis servisu"), 472, 372, 140, 34},
};

// One region box: position pair and speed pair, each spin edit with its "zapisz".
struct RegionBox {
  // Must equal the name of a group in kFixed, because the box's contents refer to it as their
  // parent.
  const char* box;
  // Put before a row's suffix to form the control's name: "Vol" and "DorMax" make the spin edit
  // "VolDorMax", and its label adds "Caption".
  const char* prefix;      // Vol, Maly, Velky, Max
  // The index is the row number in build(), so the order here and the order of its rows must
  // change together.
  const char* buttons[4];  // beside DorMax, DorMin, RychMax, RychMin
};
// The button numbers follow no single rule, which is why they are written out. Vol has 7 to 10 in
// a run, while the other three boxes share 11 to 22 row by row: 11, 12 and 13 are the DorMax
// buttons of Maly, Velky and Max, and 14, 15 and 16 their DorMin buttons.
const RegionBox kRegionBoxes[] = {
    {"GroupBox2", "Vol", {"Button7", "Button8", "Button9", "Button10"}},
    {"GroupBox10", "Maly", {"Button11", "Button14", "Button17", "Button20"}},
    {"GroupBox11", "Velky", {"Button12", "Button15", "Button18", "Button21"}},
    {"GroupBox12", "Max", {"Button13", "Button16", "Button19", "Button22"}},
};

// A TPS-threshold box lies across the border of the two region boxes it separates.
struct ThresholdBox {
  // Names the group that build() creates, and also starts the names of its two arrows, as in
  // "GroupBox6Left".
  const char* box;
  // Marked for translation here, where the literal stands, because the extraction tool can't
  // follow the pointer that build() passes on.
  const char* caption;
  // The complete system name, with no suffix added; it is a literal and so needs no keep().
  const char* spin;
  const char* button;
  // Left edge on TabSheet1. The box is 130 wide, so its middle is x + 65: 97 + 65 = 162, which is
  // where GroupBox10 begins.
  int x;
};
// The middles fall on 162, 312 and 462, the left edges of the second, third and fourth region
// boxes. If a region box is moved or resized in kFixed, these x values must follow.
const ThresholdBox kThresholdBoxes[] = {
    {"GroupBox6", QT_TRANSLATE_NOOP("Window", "1 granica TPSu"), "TPSVol", "Button29", 97},
    {"GroupBox7", QT_TRANSLATE_NOOP("Window", "2 garnica TPSu"), "TPSMaly", "Button30", 247},
    {"GroupBox8", QT_TRANSLATE_NOOP("Window", "3 granica TPSu"), "TPSVelky", "Button31", 397},
};

// Names built at run time must outlive the table; a deque never moves its elements.
const char* keep(std::string s) {
  // A vector would move its strings as it grows, and a short string keeps its characters inside
  // the object, so pointers taken earlier would dangle. The deque is static, so the names last as
  // long as the table that points at them. It has no lock of its own: its calls come from build(),
  // which runs once, inside the initialisation of a static. That run stores 46 names, ten for each
  // region box and two for each threshold box.
  static std::deque<std::string> names;
  names.push_back(std::move(s));
  // The pointer refers to the stored copy, not to the argument, and holds because stored strings
  // are never changed or removed.
  return names.back().c_str();
}

// Appends 14 controls for each of the four region boxes and 5 for each of the three threshold
// boxes, 71 in all, after the fixed ones. The fixed part has to come first, since it holds the
// pages and region boxes that the appended controls name as parents.
std::vector<ControlSpec> build() {
  std::vector<ControlSpec> all(std::begin(kFixed), std::end(kFixed));
  for (const auto& r : kRegionBoxes) {
    // A std::string, so that + joins the texts; adding two char pointers wouldn't compile.
    const std::string p = r.prefix;
    struct Row {
      const char* caption;
      // Completes the prefix to the spin edit's name, and is the same in all four boxes.
      const char* suffix;
      // Top of the row's spin edit, counted from the top of the region box; the label and the
      // button are placed from it.
      int y;
    };
    // Row i belongs to buttons[i]. For "Maly", row 2 gives the spin edit "MalyRychMax" and
    // Button17. The rows of a pair are 34 apart, which leaves 2 pixels between spin edits 32 high.
    const Row rows[4] = {
        {"MAX", "DorMax", 40}, {"MIN", "DorMin", 74}, {"góra", "RychMax", 180}, {"dół", "RychMin", 214}};
    // The name is joined at run time and goes through keep(); the box name and the caption are
    // literals and last by themselves.
    all.push_back({K::Label, keep(p + "PozCaption"), r.box,
                   QT_TRANSLATE_NOOP("Window", "pozycia silnika krok."), 4, 22, 142, 16, Arial11B});
    // The gap above this heading is taken by the threshold boxes. On the page it starts at 122 +
    // 164 = 286, just under their lower edge at 226 + 56 = 282, so neither can move far without
    // the other.
    all.push_back({K::Label, keep(p + "RychCaption"), r.box,
                   QT_TRANSLATE_NOOP("Window", "szybkość silnika krok."), 4, 164, 142, 16, Arial11B});
    // Each pass adds label, spin edit and button side by side: 2 to 36, 36 to 94 and 96 to 146,
    // inside a box 150 wide.
    for (int i = 0; i < 4; ++i) {
      const Row& row = rows[i];
      // A label 24 high beside a spin edit 32 high is centred by moving it down (32 - 24) / 2 = 4.
      // Row 1, the MIN of the position pair, is the one row whose label has a colour of its own;
      // -1 leaves the others at the default.
      all.push_back({K::Label, keep(p + row.suffix + "Caption"), r.box, row.caption, 2, row.y + 4, 34, 24,
                     Arial13B, i == 1 ? SpringGreen : -1});
      // The "0" is a starting text.
      all.push_back({K::Spin, keep(p + row.suffix), r.box, "0", 36, row.y, 58, 32, Arial21B});
      // Centred like the label: (32 - 28) / 2 = 2 down. The button's name comes from the table, so
      // the four buttons with the same caption in a box are told apart by name.
      all.push_back({K::Button, r.buttons[i], r.box, QT_TRANSLATE_NOOP("Window", "zapisz"), 96, row.y + 2, 50,
                     28, Arial15B});
    }
  }
  // These boxes overlap region boxes that are their siblings. They are appended later, and when
  // widgets are created in table order Qt puts the later sibling on top.
  for (const auto& t : kThresholdBoxes) {
    // The parent is the page, because a child of either region box would be clipped at the border
    // it has to cross. The group goes in before its own contents, so that they find their parent.
    all.push_back({K::Group, t.box, "TabSheet1", t.caption, t.x, 226, 130, 56, Arial15B, Aqua});
    // The value is left at 0 here, unlike the right arrow, which sets 1. Across the box the parts
    // run 3 to 13, 13 to 69, 70 to 80 and 81 to 127, within its width of 130.
    all.push_back({K::Arrow, keep(std::string(t.box) + "Left"), t.box, "", 3, 28, 10, 14});
    all.push_back({K::Spin, t.spin, t.box, "0", 13, 20, 56, 32, Arial21B});
    // The empty font and the -1 repeat the defaults; they are written out because value comes
    // after them in ControlSpec.
    all.push_back({K::Arrow, keep(std::string(t.box) + "Right"), t.box, "", 70, 28, 10, 14, {}, -1, 1});
    all.push_back(
        {K::Button, t.button, t.box, QT_TRANSLATE_NOOP("Window", "zapisz"), 81, 22, 46, 28, Arial15B});
  }
  return all;
}
}  // namespace

std::span<const ControlSpec> windowLayout() {
  // Built on the first call, and the language makes that initialisation run once even if several
  // threads arrive together. Nothing may be added afterwards: growth would move the elements and
  // leave the spans and pointers to them dangling.
  static const std::vector<ControlSpec> layout = build();
  return layout;
}

std::span<const ControlSpec* const> windowPages() {
  // Holds pointers into the static table, not copies, so a page found here is the same object as
  // in windowLayout(). Calling windowLayout() inside the initialiser makes sure the table exists
  // first.
  static const std::vector<const ControlSpec*> pages = [] {
    std::vector<const ControlSpec*> found;
    // Table order becomes page order, so the five page entries at the head of kFixed decide it:
    // TabSheet1, 2, 3, 4 and 6. The number 5 is not used.
    for (const ControlSpec& spec : windowLayout())
      if (spec.kind == K::Page) found.push_back(&spec);
    return found;
  }();
  return pages;
}

// Works out the page through the chain of parents: "Typ1" lies in GroupBox9, which lies on
// TabSheet4. The name must match exactly, and an unknown one gives an empty list. The vector is
// new on each call, while the pointers in it lead into the static table. The page's own entry is
// not in the result.
std::vector<const ControlSpec*> controlsOfPage(std::string_view page) {
  // The views point at names that live as long as the static table, so no strings are copied.
  std::unordered_map<std::string_view, std::string_view> pageOf;  // a control's name: its page
  // Each page is entered as its own page, which gives the chains of parents a place to end.
  for (const ControlSpec* p : windowPages()) pageOf.emplace(p->name, p->name);
  std::vector<const ControlSpec*> on;
  for (const ControlSpec& spec : windowLayout()) {
    // The null test has to come before the lookup below, because a string_view can't be made from
    // a null pointer.
    if (spec.kind == K::Page || !spec.parent) continue;
    const auto parent = pageOf.find(spec.parent);  // parents come first in the table
    // A control whose parent has not been met yet is left out without a message, and its children
    // with it. A new entry placed above its parent in the table would therefore be missing from
    // its page.
    if (parent == pageOf.end()) continue;
    pageOf.emplace(spec.name, parent->second);
    if (parent->second == page) on.push_back(&spec);
  }
  return on;
}

}  // namespace dravo
