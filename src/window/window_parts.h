// The parts of the main window, owned by Form2 and built in this order: each part is given
// the parts it works with; UnitEvents hands each link event to the part it concerns.
#pragma once

#include "core/coach/drive_coach.h"
#include "core/live/chart_history.h"
#include "core/settings/settings.h"
#include "core/unit/screen_image.h"
#include "qt/qt_link.h"
#include "window/chart_opening.h"
#include "window/connection_view.h"
#include "window/controls.h"
#include "window/diagnostics_page.h"
#include "window/edit_tracking.h"
#include "window/emulation_test.h"
#include "window/files_page.h"
#include "window/image_changes.h"
#include "window/live_readout_view.h"
#include "window/message_log.h"
#include "window/playback.h"
#include "window/recording.h"
#include "window/service_report_pdf.h"
#include "window/settings_page.h"
#include "window/status_page.h"
#include "window/unit_events.h"
#include "window/vehicle_history.h"
#include "window/window_basics.h"

namespace dravo {

struct WindowParts {
  WindowParts(QWidget& window, const WindowOptions& options, const FormControls& controls, SerialPort& port,
              Prompter& prompter);
  void close();  // timers stopped, the recording and the chart closed, the session ended
  Visit visit() const;
  void connectParts(QStatusBar& bar);
  void openMessageLog();  // Ctrl+J, or a click on the status line's notice
  QPointer<MessageLogWindow> messageLogWindow;
  ClickOpens statusLineClick;

  QWidget& window;
  const WindowOptions& options;
  MessageLog messages;             // every notice and box, whole (Ctrl+J)
  LoggingPrompter loggedPrompter;  // the window's boxes, each also in the log
  Prompter& prompter;
  WindowClock clock{options};
  Settings settings;  // MORVIN.INI, read at start-up
  ScreenImage image;
  ChartHistory chartHistory;  // kept from the start, so the chart opens with the recent past
  DriveCoach liveDrive;       // the session's drive, for the coach
  Notices notices;
  UnitEvents events{*this};
  QtLink link;
  LiveReadoutView readout;
  EditTracking edits;
  ConnectionView connection;
  SettingsPage settingsPage;
  StatusPage statusPage;
  ImageChanges changes;
  EmulationTest emulation;
  FilesPage files;
  DiagnosticsPage diagnostics;
  ServiceReportWriter report;
  DriveRecording recording;
  Playback playback;
  ChartOpening chart;
  VehicleHistory history;
};

}  // namespace dravo
