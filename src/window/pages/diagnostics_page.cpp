#include "window/pages/diagnostics_page.h"

#include <QSignalBlocker>

#include "core/registers/register_rules.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

DiagnosticsPage::DiagnosticsPage(const DiagnosticsControls& controls, BenchModel& model)
    : c_(controls), m_(model), engine_(model.engine), prompter_(model.prompter) {
  connect(&m_.unit, &UnitNews::diagnosticsRead, this, &DiagnosticsPage::ShowDiagnosticBlock);
  connect(&m_.unit, &UnitNews::anotherUnit, this, &DiagnosticsPage::forgetUnit);
  connect(&m_.unit, &UnitNews::diagnosticsOwed, this, &DiagnosticsPage::forgetUnit);
  TNacDiag.onTick([this] { TNacDiagTimer(); });
  connect(c_.Button28, &QPushButton::clicked, this, &DiagnosticsPage::Button28Click);
  connect(c_.Button33, &QPushButton::clicked, this, &DiagnosticsPage::Button33Click);
  connect(c_.Button34, &QPushButton::clicked, this, &DiagnosticsPage::Button34Click);
  connect(c_.STacho, &QLineEdit::textChanged, this, &DiagnosticsPage::STachoChange);
}

void DiagnosticsPage::ShowDiagnosticBlock(const DiagnosticBlock& block) {
  TNacDiag.enable();
  c_.NacteniDiag->setVisible(true);
  const DiagnosticTexts d = decodeDiagnosticBlock(block);
  diagnostics_ = d;
  showTexts(d);
}

void DiagnosticsPage::forgetUnit() {
  diagnostics_.reset();
  for (QLineEdit* field : {c_.VJednotky, c_.CSerie, c_.RVyroby, c_.PCelkem, c_.PLPG, c_.Servis, c_.CServisu})
    field->setText(QStringLiteral("0"));
  for (QLineEdit* counter : c_.counters) counter->setText(QStringLiteral("0"));
  const QSignalBlocker detached(c_.STacho);
  c_.STacho->setText(QStringLiteral("0"));
  m_.mileage = 0;
  mileageKnown_ = mileageEdited_ = false;
}

void DiagnosticsPage::showTexts(const DiagnosticTexts& d) {
  auto set = [](QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); };
  set(c_.VJednotky, d.VJednotky);
  set(c_.CSerie, d.CSerie);
  set(c_.RVyroby, d.RVyroby);
  set(c_.PCelkem, d.PCelkem);
  set(c_.PLPG, d.PLPG);
  {
    // Shown, not typed: neither judged nor marked as edited.
    const QSignalBlocker detached(c_.STacho);
    m_.mileage = static_cast<std::int32_t>(d.mileage);
    mileageKnown_ = true;
    set(c_.STacho, std::to_string(m_.mileage));
  }
  set(c_.Servis, d.Servis);
  set(c_.CServisu, d.CServisu);
  for (std::size_t i = 0; i < c_.counters.size(); ++i) set(c_.counters[i], d.errorCounters[i]);
}

void DiagnosticsPage::Button28Click() {
  if (m_.ask.refuseWithoutLink()) return;
  mileageEdited_ = false;
  engine_.readDiagnostics();
}

void DiagnosticsPage::Button33Click() {
  if (!m_.ask.refuseWithoutLink()) engine_.clearErrors();
}

// A record with no mileage read or typed would write 0 km over the unit's mileage.
void DiagnosticsPage::Button34Click() {
  if (m_.ask.refuseWithoutLink()) return;
  if (!mileageKnown_) {
    prompter_.message(text(WindowMsg::Caution), text(WindowMsg::ServiceNeedsMileage));
    return c_.STacho->setFocus();
  }
  if (!mileageEdited_) {
    const AskedAbout asked = m_.ask.askedAbout();
    const bool yes = prompter_.question(windowText(QT_TRANSLATE_NOOP("Window", "Attention !!!")),
                                        windowText(QT_TRANSLATE_NOOP("Window", "Czy zmienić przebieg ?")));
    if (!m_.ask.answerStillHolds(asked)) return Button34Click();  // the mileage is another unit's now
    if (!yes) return c_.STacho->setFocus();
  }
  engine_.startServiceRecord(m_.options.todaysDate());
}

void DiagnosticsPage::STachoChange() {
  const EditVerdict verdict = judgeMileageText(c_.STacho->text().toStdString());
  if (verdict.beep) prompter_.beep();
  if (verdict.replaceText) {
    c_.STacho->setText(QString::fromStdString(*verdict.replaceText));  // runs again and stores it
    return;
  }
  m_.mileage = *verdict.store;
  mileageKnown_ = true;  // typed by the technician
  if (m_.mileage > 0) mileageEdited_ = true;
}

void DiagnosticsPage::TNacDiagTimer() {
  TNacDiag.disable();
  c_.NacteniDiag->setVisible(false);
}

}  // namespace dravo
