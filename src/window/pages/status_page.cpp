/*
 * Moves edits between the status page's widgets and the register block. Radio buttons change only
 * the working copies in statusCopies_; Button25Click confirms these, writes them to the block and
 * sends it. The threshold fields keep no such copy: an accepted text goes into the block at once.
 * Showing an image runs the other way, and its setChecked and setText calls can fire the same
 * handlers as the user's edits.
 */
#include "window/pages/status_page.h"

#include "core/registers/register_names.h"
#include "core/registers/register_rules.h"

namespace dravo {

StatusPage::StatusPage(const StatusControls& controls, BenchModel& model) : c_(controls), m_(model) {
  connect(&m_, &BenchModel::screenImageReplaced, this, [this](const ImageChangeSteps& steps) {
    if (steps.replacesScreenImage) showImage();
  });
  // radios[i] belongs to StatusRadioRules[i], so both must keep one order. The handlers hold a
  // reference to the rule, which must outlive the page. When a user's click checks a button, Qt
  // emits toggled before clicked, so choose() has run before chosenByHand().
  for (std::size_t i = 0; i < StatusRadioRules.size(); ++i) {
    const StatusRadioRule& rule = StatusRadioRules[i];
    // The click rule runs whenever a button becomes checked, by the user or by code.
    connect(c_.radios[i], &QRadioButton::toggled, this, [this, &rule](bool on) {
      if (on) radioChecked(rule);
    });
    // A click is the technician's choice: kept when a new block arrives.
    connect(c_.radios[i], &QRadioButton::clicked, this, [this, &rule] { statusCopies_.chosenByHand(rule); });
  }
  for (std::size_t i = 0; i < c_.Prom.size(); ++i)
    connect(c_.Prom[i], &QLineEdit::textChanged, this, [this, i] { promChanged(i); });
  connect(c_.Button25, &QPushButton::clicked, this, &StatusPage::Button25Click);
  connect(c_.Button26, &QPushButton::clicked, this, &StatusPage::Button26Click);
  showThresholdNames(m_.settings.RegisterNames);
  if (m_.imageShown())
    showImage();
  else
    enableThresholds(0);  // no bits known: no button chosen, no threshold to edit
}

void StatusPage::promChanged(std::size_t index) {
  QLineEdit* edit = c_.Prom[index];
  const EditVerdict verdict = judgeByteText(edit->text().toStdString());
  if (verdict.beep) m_.prompter.beep();
  if (verdict.replaceText) edit->setText(QString::fromStdString(*verdict.replaceText));  // runs again
  if (!verdict.store) return;
  m_.image.block()[reg::Prom29 + static_cast<int>(index)] = static_cast<std::uint8_t>(*verdict.store);
  emit m_.screenImageChanged();
}

// The first COUNT fields become editable: 2 enables fields 0 and 1 and disables 2 and 3.
void StatusPage::enableThresholds(int count) {
  for (int i = 0; i < 4; ++i) c_.Prom[static_cast<std::size_t>(i)]->setEnabled(i < count);
}

void StatusPage::radioChecked(const StatusRadioRule& rule) {
  statusCopies_.choose(rule);
  if (rule.group == 0) enableThresholds(rule.enablesThresholds);
}

// Checking a button unchecks the others of its box and runs its click rule when it was not
// checked before.
void StatusPage::showStatusButtons(int lamst, int tpsst) {
  c_.radio(modeButtonFor(lamst))->setChecked(true);
  // A button already checked emits no toggled and runs no rule, so the fields are matched to LAMST
  // here as well.
  enableThresholds(thresholdsEnabledFor(lamst));
  c_.radio(probeButtonFor(lamst))->setChecked(true);
  c_.radio(polarityButtonFor(lamst))->setChecked(true);
  c_.radio(directionButtonFor(tpsst))->setChecked(true);
}

void StatusPage::showThresholdTexts() {
  for (std::size_t i = 0; i < 4; ++i)
    c_.Prom[i]->setText(QString::number(m_.image.block()[reg::Prom29 + static_cast<int>(i)]));
}

void StatusPage::showThresholdNames(const RegisterNames& names) {
  for (std::size_t i = 0; i < 4; ++i) c_.thresholdLabels[i]->setText(QString::fromStdString(names[29 + i]));
}

void StatusPage::showImage() {
  const RegisterBlock& block = m_.image.block();
  // Loaded before the edited bits are read, so that the buttons show the choices as they stand
  // after the new image.
  statusCopies_.loadStored(block[reg::LAMST], block[reg::TPSST]);
  showStatusButtons(statusCopies_.editedLamst(), statusCopies_.editedTpsst());
  showThresholdTexts();
}

void StatusPage::ShowStatusPage() {
  showStatusButtons(statusCopies_.storedLamst(), statusCopies_.storedTpsst());
  showThresholdTexts();
}

void StatusPage::PageChanged() {
  statusCopies_.revertBoth();
  ShowStatusPage();
}

void StatusPage::Button26Click() {
  statusCopies_.revertLamst();
  ShowStatusPage();
}

void StatusPage::Button25Click() {
  if (m_.ask.refuseWithoutLink() || m_.ask.refuseWholeSend()) return;
  // Comes after both refusals, so a refused send leaves copies and block as they were. The stored
  // bits are read only after it, and the block must hold them before the engine sends it.
  statusCopies_.confirm();
  m_.image.block()[reg::LAMST] = static_cast<std::uint8_t>(statusCopies_.storedLamst());
  m_.image.block()[reg::TPSST] = static_cast<std::uint8_t>(statusCopies_.storedTpsst());
  m_.image.confirmTpsDirection();
  emit m_.statusBitsChanged();
  m_.engine.sendRegisterBlock();
  emit m_.screenImageChanged();
}

}  // namespace dravo
