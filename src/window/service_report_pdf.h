// The service report as a PDF under data/, opened with the desktop's viewer if there is one.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPushButton>
#include <functional>

#include "core/coach/coach_rules.h"
#include "core/history/visit_report.h"
#include "core/registers/register_text.h"
#include "core/unit/screen_image.h"
#include "window/toolkit/prompter.h"
#include "window/window_basics.h"

namespace dravo {

class DiagnosticsPage;
class EditTracking;

class ServiceReportWriter : public QObject {
 public:
  struct Parts {
    const WindowOptions& options;
    const ScreenImage& image;
    const DiagnosticsPage& diagnostics;
    EditTracking& edits;
    Prompter& prompter;
    Notices& notices;
    const RegisterNames& names;
    std::function<QDateTime()> unitReadAt;  // when the unit's block was last read
  };
  ServiceReportWriter(QPushButton* button, Parts parts);

  void ReportButtonClick();
  bool writeServiceReport(const std::string& path);
  void sendsVerified();  // a report owed to a send's read-back follows now

  std::function<Visit()> visit;                           // the workshop, the vehicle, the changes
  std::function<std::optional<CoachReport>()> lastDrive;  // what the session's drive says
  std::function<void(const std::string&)> written;        // the report's file, once written

 private:
  bool reportWithoutUnsent();

  Parts p_;
  bool reportOwed_ = false;
};

}  // namespace dravo
