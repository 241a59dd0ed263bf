// The parts of the main window, owned by Form2. Each part is given the bench's model and its
// own controls, never another part: it listens to the model and asks it for changes.
// UnitEvents tells the model what the link says. The parts of a page built after the first
// show are made with their page, and show the model as it is then.
#pragma once

#include "core/coach/drive_coach.h"
#include "core/live/chart_history.h"
#include "core/settings/settings.h"
#include "core/unit/screen_image.h"
#include "qt/qt_link.h"
#include "window/controls.h"
#include "window/dialogs/message_log.h"
#include "window/pages/diagnostics_page.h"
#include "window/pages/emulation_test.h"
#include "window/pages/files_page.h"
#include "window/pages/live_readout_view.h"
#include "window/pages/readout_page.h"
#include "window/pages/settings_page.h"
#include "window/pages/status_page.h"
#include "window/parts/bench_chart.h"
#include "window/parts/bench_model.h"
#include "window/parts/chart_opening.h"
#include "window/parts/edit_tracking.h"
#include "window/parts/image_changes.h"
#include "window/parts/playback.h"
#include "window/parts/port_connection.h"
#include "window/parts/recording.h"
#include "window/parts/service_report_pdf.h"
#include "window/parts/status_line.h"
#include "window/parts/unit_events.h"
#include "window/parts/vehicle_history.h"
#include "window/window_basics.h"

namespace dravo {

struct WindowParts {
  WindowParts(QWidget& window, const WindowOptions& options, const FormControls& controls, SerialPort& port,
              Prompter& prompter);
  void close();           // timers stopped, the recording and the chart closed, the session ended
  void openMessageLog();  // Ctrl+J, or a click on the status line's notice
  void pageBuilt(std::string_view page);  // its controls are bound: its parts are made
  QPointer<MessageLogWindow> messageLogWindow;
  ClickOpens statusLineClick;

  QWidget& window;
  const WindowOptions& options;
  const FormControls& controls;
  MessageLog messages;             // every notice and box, whole (Ctrl+J)
  LoggingPrompter loggedPrompter;  // the window's boxes, each also in the log
  Prompter& prompter;
  WindowClock clock{options};
  Settings settings;  // MORVIN.INI, read at start-up
  ScreenImage image;
  Notices notices;
  UnitEvents events{model};  // told by the link; tells the model, made just below
  QtLink link;
  BenchModel model;
  LiveReadoutView readout;
  EditTracking edits;
  PortConnection connection;
  StatusLine statusLine;
  SettingsPage settingsPage;
  ImageChanges changes;
  DriveRecording recording;
  Playback playback;
  BenchChart chartFeed{model};
  ChartOpening chart;
  VehicleHistory history;
  // Made with their pages: null until then.
  std::unique_ptr<ReadoutPage> readoutPage;
  std::unique_ptr<FilesPage> files;
  std::unique_ptr<StatusPage> statusPage;
  std::unique_ptr<EmulationTest> emulation;
  std::unique_ptr<DiagnosticsPage> diagnostics;
  std::unique_ptr<ServiceReportWriter> report;

 private:
  void showTitle();  // the *.cfg file's name
};

}  // namespace dravo
