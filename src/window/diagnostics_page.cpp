// The "On board diagnostics" page: the diagnostic block, clearing errors, the service
// record and the mileage.
#include <QSignalBlocker>

#include "core/diagnostics/diagnostic_block.h"
#include "core/registers/register_rules.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

// Beside "praca na gazie", where the page has room.
void Form2::addReportButton() {
  auto* report = new QPushButton(QString::fromStdString(message(Msg::ReportButton)), control("TabSheet6"));
  report->setObjectName(QStringLiteral("ReportButton"));
  report->setGeometry(424, 72, 190, 30);
  connect(report, &QPushButton::clicked, this, &Form2::ReportButtonClick);
}

void Form2::ShowDiagnosticBlock(const DiagnosticBlock& block) {
  const DiagnosticTexts d = decodeDiagnosticBlock(block);
  diagnostics_ = d;
  auto set = [this](const char* name, const std::string& text) {
    control<QLineEdit>(name)->setText(QString::fromStdString(text));
  };
  set("VJednotky", d.VJednotky);
  set("CSerie", d.CSerie);
  set("RVyroby", d.RVyroby);
  set("PCelkem", d.PCelkem);
  set("PLPG", d.PLPG);
  {
    // Shown, not typed: neither judged nor marked as edited.
    const QSignalBlocker detached(control("STacho"));
    Mileage = static_cast<std::int32_t>(d.mileage);
    MileageKnown = true;
    set("STacho", std::to_string(Mileage));
  }
  set("Servis", d.Servis);
  set("CServisu", d.CServisu);
  const char* counters[8] = {"CVB", "CVC", "CMB", "CMC", "CVEB", "CVEC", "CMAB", "CMAC"};
  for (std::size_t i = 0; i < 8; ++i) set(counters[i], d.errorCounters[i]);
}

void Form2::Button28Click() {
  if (refuseWithoutLink()) return;
  MileageEdited = false;
  engine_->readDiagnostics();
}

void Form2::Button33Click() {
  if (!refuseWithoutLink()) engine_->clearErrors();
}

void Form2::Button34Click() {
  if (refuseWithoutLink()) return;
  // A record with no mileage read or typed would write 0 km over the unit's mileage.
  if (!MileageKnown) {
    prompter_->message(QString::fromStdString(message(Msg::Caution)),
                       QString::fromStdString(message(Msg::ServiceNeedsMileage)));
    control("STacho")->setFocus();
    return;
  }
  if (!MileageEdited &&
      !prompter_->question(QStringLiteral("Attention !!!"), QStringLiteral("Czy zmienić przebieg ?"))) {
    control("STacho")->setFocus();
    return;
  }
  engine_->startServiceRecord(todaysDate());
}

void Form2::STachoChange() {
  auto* STacho = control<QLineEdit>("STacho");
  const EditVerdict verdict = judgeMileageText(STacho->text().toStdString());
  if (verdict.beep) prompter_->beep();
  if (verdict.replaceText) {
    STacho->setText(QString::fromStdString(*verdict.replaceText));  // runs again and stores it
    return;
  }
  Mileage = *verdict.store;
  MileageKnown = true;  // typed by the technician
  if (Mileage > 0) MileageEdited = true;
}

void Form2::TNacDiagTimer() {
  TNacDiag.disable();
  control("NacteniDiag")->setVisible(false);
}

}  // namespace dravo
