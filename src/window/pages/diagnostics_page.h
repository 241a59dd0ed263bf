// The "On board diagnostics" page: the diagnostic block, clearing errors, the service record
// and the mileage.
#pragma once

#include <QObject>
#include <optional>

#include "core/diagnostics/diagnostic_block.h"
#include "core/diagnostics/service_record.h"
#include "core/link/link_engine.h"
#include "qt/qt_timer.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class DiagnosticsPage : public QObject {
 public:
  DiagnosticsPage(const DiagnosticsControls& controls, BenchModel& model);

  void ShowDiagnosticBlock(const DiagnosticBlock& block);  // and "naczytane" for two seconds
  // Another unit behind the cable: the fields as at start, no mileage known, no block read.
  void forgetUnit();
  void Button28Click();  // read
  void Button33Click();  // clear the errors
  void Button34Click();  // the service record
  void STachoChange();
  void TNacDiagTimer();
  QtTimer TNacDiag{2000};

  std::int32_t Mileage() const { return m_.mileage; }
  bool MileageEdited() const { return mileageEdited_; }
  const std::optional<DiagnosticTexts>& diagnostics() const { return diagnostics_; }  // the last read

 private:
  void showTexts(const DiagnosticTexts& d);

  const DiagnosticsControls& c_;
  BenchModel& m_;
  LinkEngine& engine_;
  Prompter& prompter_;
  bool mileageEdited_ = false;
  bool mileageKnown_ = false;  // read from the unit or typed: a service record may be written
  std::optional<DiagnosticTexts> diagnostics_;
};

}  // namespace dravo
