// The service report as a PDF under data/, opened with the desktop's viewer if there is one.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPushButton>
#include <functional>

#include "core/coach/coach_rules.h"
#include "core/diagnostics/diagnostic_block.h"
#include "core/history/visit_report.h"
#include "core/registers/register_text.h"
#include "core/unit/screen_image.h"
#include "window/parts/bench_model.h"

namespace dravo {

class ServiceReportWriter : public QObject {
 public:
  ServiceReportWriter(QPushButton* button, BenchModel& model);

  void ReportButtonClick();
  bool writeServiceReport(const std::string& path);

 private:
  bool reportWithoutUnsent();
  void sendsVerified();  // a report owed to a send's read-back follows now
  Visit visit() const;   // the workshop, the vehicle, the changes

  BenchModel& m_;
  std::optional<DiagnosticTexts> diagnostics_;  // the unit's last read
  bool reportOwed_ = false;
};

}  // namespace dravo
