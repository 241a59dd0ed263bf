/*
 * Turns a map of object names to widgets into typed pointers, and later finds a widget again from
 * a register number or a rule-table name. Both public bind functions make a Binder over that map
 * and the shared list of bound names, then hand it to a helper for each group of controls. The
 * arrays are filled in the order of the rule tables, and the lookups depend on it: a row's index
 * in its table is the index of its widget. Pointers of a page that has not been bound stay null.
 */
#include "window/controls.h"

#include <QHash>

#include "core/registers/register_names.h"

namespace dravo {

namespace {
// Keeps references to the map and the list, so both must outlive it; the bind functions use it as
// a local for a single call.
class Binder {
 public:
  Binder(const QHash<QString, QWidget*>& byName, std::vector<std::string>& bound)
      : byName_(byName), bound_(bound) {}

  // T is deduced from the struct field, so a field's declared type is also the type its widget
  // must have.
  template <typename T>
  void operator()(T*& field, const char* name) {
    QWidget* w = byName_.value(QString::fromUtf8(name));
    // A name absent from the map yields null, and the cast passes null through, so a missing
    // control and one of the wrong type end in the same fatal message.
    field = qobject_cast<T*>(w);
    if (!field) qFatal("the window has no control %s of its type", name);
    bound_.emplace_back(name);
  }

 private:
  const QHash<QString, QWidget*>& byName_;
  std::vector<std::string>& bound_;
};

void bindSettings(Binder& bind, SettingsControls& c) {
  for (std::size_t i = 0; i < EditBoxRows.size(); ++i) bind(c.editBoxes[i], EditBoxRows[i].control);
  // A spin edit and its button share the row index: zapisz[3] belongs to spinEdits[3].
  for (std::size_t i = 0; i < SpinEditRows.size(); ++i) {
    bind(c.spinEdits[i], SpinEditRows[i].control);
    bind(c.zapisz[i], SpinEditRows[i].button);
  }
  const char* commands[] = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"};
  for (std::size_t i = 0; i < c.commands.size(); ++i) bind(c.commands[i], commands[i]);
  bind(c.STAVJ, "STAVJ");
  bind(c.TPSST, "TPSST");
  bind(c.LAMST, "LAMST");
  bind(c.Nacteni, "Nacteni");
}

void bindReadout(Binder& bind, ReadoutControls& c) {
  bind(c.Lambda, "Lambda"), bind(c.TPS, "TPS"), bind(c.Poloha, "Poloha");
  bind(c.lambdaCG1, "lambdaCG1"), bind(c.TPSCG, "TPSCG");
  // These names end in L; bindReadoutPage binds the readout page's own markers, named without it.
  bind(c.HraniceLambdaL, "HraniceLambdaL"), bind(c.TPS1L, "TPS1L"), bind(c.TPS2L, "TPS2L");
  bind(c.TPS3L, "TPS3L");
  const char* boxes[LoadRegionCount] = {"GroupBox2", "GroupBox10", "GroupBox11", "GroupBox12"};
  for (int i = 0; i < LoadRegionCount; ++i) bind(c.regionBoxes[static_cast<std::size_t>(i)], boxes[i]);
}

void bindReadoutPage(Binder& bind, ReadoutPageControls& c) {
  bind(c.L2, "L2"), bind(c.L3, "L3"), bind(c.L4, "L4"), bind(c.NapetiL, "NapetiL"),
      bind(c.NapetiT, "NapetiT");
  bind(c.LaAnalog, "LaAnalog"), bind(c.TPSAnalog, "TPSAnalog"), bind(c.PolohaAnalog, "PolohaAnalog");
  bind(c.HraniceLambda, "HraniceLambda"), bind(c.TPS1, "TPS1"), bind(c.TPS2, "TPS2"), bind(c.TPS3, "TPS3");
  bind(c.PolohaMax, "PolohaMax"), bind(c.PolohaMin, "PolohaMin");
}

void bindStatus(Binder& bind, StatusControls& c) {
  for (std::size_t i = 0; i < StatusRadioRules.size(); ++i) bind(c.radios[i], StatusRadioRules[i].button);
  // Prom29 must stay first: controlOfRegister subtracts reg::Prom29 from a register number to get
  // the index, so Prom31 lands at 2.
  const char* prom[] = {"Prom29", "Prom30", "Prom31", "Prom32"};
  const char* labels[] = {"Label34", "Label35", "Label36", "Label37"};
  for (std::size_t i = 0; i < 4; ++i) bind(c.Prom[i], prom[i]), bind(c.thresholdLabels[i], labels[i]);
  bind(c.Button25, "Button25"), bind(c.Button26, "Button26");
  bind(c.Button27, "Button27"), bind(c.Button32, "Button32"), bind(c.EmText, "EmText"),
      bind(c.EmHex, "EmHex");
}

void bindFiles(Binder& bind, FilesControls& c) {
  bind(c.Button23, "Button23"), bind(c.Button24, "Button24"), bind(c.FLB, "FLB");
}

void bindDiagnostics(Binder& bind, DiagnosticsControls& c) {
  bind(c.VJednotky, "VJednotky"), bind(c.CSerie, "CSerie"), bind(c.RVyroby, "RVyroby");
  bind(c.PCelkem, "PCelkem"), bind(c.PLPG, "PLPG"), bind(c.STacho, "STacho");
  bind(c.Servis, "Servis"), bind(c.CServisu, "CServisu");
  const char* counters[] = {"CVB", "CVC", "CMB", "CMC", "CVEB", "CVEC", "CMAB", "CMAC"};
  for (std::size_t i = 0; i < c.counters.size(); ++i) bind(c.counters[i], counters[i]);
  bind(c.Button28, "Button28"), bind(c.Button33, "Button33"), bind(c.Button34, "Button34");
  // The page widget itself is bound along with its children, so the map has to contain it too.
  bind(c.ReportButton, "ReportButton"), bind(c.NacteniDiag, "NacteniDiag"), bind(c.page, "TabSheet6");
}
}  // namespace

void bindWindowControls(const QHash<QString, QWidget*>& byName, FormControls& c) {
  Binder bind(byName, c.bound);
  bind(c.PageControl1, "PageControl1");
  bind(c.statusLine.bar, "StatusBar"), bind(c.statusLine.connection, "ConnectionStatus");
  bind(c.statusLine.lamp, "ConnectionLamp");
  bind(c.statusLine.edits, "EditStatus"), bind(c.statusLine.recording, "RecordStatus");
  bind(c.statusLine.chart, "ChartButton"), bind(c.statusLine.vehicle, "VehicleStatus");
}

// Meant to run once for a page, since a second run would append its names to the bound list again.
// A page name not compared here binds nothing and raises no error.
void bindPageControls(const QHash<QString, QWidget*>& byName, std::string_view page, FormControls& c) {
  Binder bind(byName, c.bound);
  if (page == "TabSheet1") bindSettings(bind, c.settings), bindReadout(bind, c.readout);
  if (page == "TabSheet2") bindReadoutPage(bind, c.readoutPage);
  if (page == "TabSheet3") bindFiles(bind, c.files);
  // Nacteni1 is a field of the settings struct but sits on this page, so it stays null after
  // TabSheet1 is bound, until this page is too.
  if (page == "TabSheet4") bindStatus(bind, c.status), bind(c.settings.Nacteni1, "Nacteni1");
  if (page == "TabSheet6") bindDiagnostics(bind, c.diagnostics);
}

std::vector<QWidget*> ReadoutControls::live() const { return {Poloha, Lambda, TPS, lambdaCG1, TPSCG}; }

std::vector<QWidget*> ReadoutPageControls::live() const {
  return {L2, L3, L4, NapetiL, NapetiT, LaAnalog, TPSAnalog, PolohaAnalog};
}

// Edit boxes are searched first, then the spin edits. A name in neither table stops the program,
// while a known name gives null as long as its page is unbound.
QWidget* SettingsControls::named(std::string_view name) const {
  for (std::size_t i = 0; i < EditBoxRows.size(); ++i)
    if (EditBoxRows[i].control == name) return editBoxes[i];
  // The row pointer points into SpinEditRows, so subtracting the table's start gives the index:
  // the third row gives 2.
  if (const SpinEditRow* row = spinEditRowFor(name))
    return spinEdits[static_cast<std::size_t>(row - SpinEditRows.data())];
  qFatal("no settings edit %s", std::string(name).c_str());
}

QRadioButton* StatusControls::radio(const char* name) const {
  const StatusRadioRule* rule = statusRuleFor(name);
  if (!rule) qFatal("no status button %s", name);
  return radios[static_cast<std::size_t>(rule - StatusRadioRules.data())];
}

// Null means either that no table shows the register or that its page is not bound yet, so callers
// must check the result.
QWidget* controlOfRegister(const FormControls& c, int number) {
  for (std::size_t i = 0; i < SpinEditRows.size(); ++i)
    if (SpinEditRows[i].registerNumber == number) return c.settings.spinEdits[i];
  for (std::size_t i = 0; i < EditBoxRows.size(); ++i)
    if (EditBoxRows[i].registerNumber == number) return c.settings.editBoxes[i];
  if (number >= reg::Prom29 && number <= reg::Prom32)
    return c.status.Prom[static_cast<std::size_t>(number - reg::Prom29)];
  return nullptr;
}

}  // namespace dravo
