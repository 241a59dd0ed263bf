// The main window Form2: five pages of controls bound to the core, the link's timers and
// the serial port's events. Handlers bear the names of the controls and events they serve.
#pragma once

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "core/diagnostics/diagnostic_block.h"
#include "core/diagnostics/service_record.h"
#include "core/link/connection_monitor.h"
#include "core/link/link_engine.h"
#include "core/live/chart_history.h"
#include "core/live/datalog.h"
#include "core/live/live_readout.h"
#include "core/live/playback.h"
#include "core/registers/register_block.h"
#include "core/registers/register_text.h"
#include "core/registers/status_bits.h"
#include "core/registers/unit_memory.h"
#include "core/settings/messages.h"
#include "core/settings/port_choice.h"
#include "core/settings/settings.h"
#include "qt/qt_timer.h"
#include "window/chart_host.h"
#include "window/toolkit/prompter.h"
#include "window/toolkit/widgets.h"

namespace dravo {

struct WindowOptions {
  std::string workingDirectory = ".";
  std::string portOverride;             // a device path that replaces the settings file's port
  std::function<ServiceDate()> today;   // the PC's date; the local date when null
  std::function<std::int64_t()> clock;  // monotonic milliseconds; the system's when null
  std::function<std::vector<PortIdentity>()> listPorts;  // the machine's ports when null
  std::function<bool(const QString&)> openDocument;      // the desktop's viewer when null
  std::string userSettingsFile;         // the user's own choices; QSettings "Dravo" when empty
  std::string logFile;                  // record from the start into this datalog (dravo --log)
  ChartFactory chartFactory = nullptr;  // the chart window; from its module when null
};

// True for the Ctrl keys of the window's hidden menu.
bool isHiddenMenuKey(const QKeyEvent& key);

class PortDialog;

class Form2 : public QWidget, public LinkListener, public ChartHost {
  Q_OBJECT
 public:
  // The program makes the port and the dialogs; tests give fakes.
  Form2(WindowOptions options, SerialPort& port, Prompter& prompter);
  ~Form2() override;

  // Start-up; also run by the constructor.
  void FormCreate();

  // Hidden menu and page change.
  void LADENI1Click();
  void AktualniClick();
  void UlozClick();
  void PageControl1Change();

  // Connection: the port chooser (Ctrl+P, or a click on the status line), reconnecting.
  void PortChoiceClick();
  void ReconnectTimer();
  void refreshConnectionStatus();  // also every 250 ms
  const std::string& deviceInUse() const { return deviceInUse_; }

  // Recording a drive (Ctrl+R) and its marks (Ctrl+M).
  void RecordClick() override;
  void MarkClick() override;
  void RecordFlushTimer();
  bool startRecording(const std::string& path);
  void stopRecording();
  bool recording() const override { return recordFile_ != nullptr; }

  // The chart window (Ctrl+G, or the status line) and playing a recording back through it.
  void ChartClick();
  QWidget* chartWindow() const { return chartWindow_; }
  const ChartHistory& chartHistory() const override { return chartHistory_; }
  ChartThresholds chartThresholds() const override;
  bool startPlayback(const std::string& path);
  PlaybackState playbackState() const override;
  void PlaybackOpenClick() override;
  void PlaybackPlayClick() override;
  void PlaybackSpeedChange(int speed) override;
  void PlaybackSeek(std::int64_t recordingMs) override;
  void PlaybackLeaveClick() override;
  void PlaybackTimer();

  // Register images: restore points, compare (Ctrl+D), the service report.
  void CompareClick();
  void ReportButtonClick();
  bool writeServiceReport(const std::string& path);
  QWidget* compareDialog() const { return compareDialog_; }

  // Link events.
  void ObeznikTimer() {
    if (!playback_) engine_->ObeznikTimer();  // a recording on the screen: the unit is not asked
  }
  void ZpozdeniTimer() { engine_->ZpozdeniTimer(); }
  void ZpozServisTimer() { engine_->ZpozServisTimer(); }
  void ReplyTimeoutTimer() { engine_->ReplyTimeoutTimer(); }
  void CP1RxChar() { engine_->CP1RxChar(); }

  // Live readout.
  void ShowLiveValues(const LiveFrame& frame);
  void PlaceThresholdMarkers();
  void HighlightLoadRegion();

  // Register editor and transfer commands.
  void RegistersToControls();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void QueueRegisterWrite(std::uint8_t address, std::uint8_t value);
  void NacteniKonTimer();

  // Status page.
  void ShowStatusPage();
  void Button25Click();
  void Button26Click();

  // Configuration files.
  void Button24Click();
  void Button23Click();
  void FLBDblClick();

  // Diagnostics.
  void ShowDiagnosticBlock(const DiagnosticBlock& block);
  void Button28Click();
  void Button33Click();
  void Button34Click();
  void STachoChange();
  void TNacDiagTimer();

  // Emulation test.
  void Button27Click();
  void Button32Click();
  void ShowEmulationResult(const EmulationOutcome& outcome);

  // State, read by tests and by the parts of the window.
  RegisterBlock& registerBlock() { return RegisterBlock_; }
  LinkEngine& engine() { return *engine_; }
  const Settings& settings() const { return settings_; }
  QtTimer& timer(std::string_view name);
  bool TPSRising = true;
  bool EmulationRunning() const { return engine_->emulationRunning(); }
  std::int32_t Mileage = 0;
  bool MileageEdited = false;
  StatusCopies statusCopies;  // the status page's stored and edited LAMST and TPSST
  const UnitMemory& unitMemory() const { return memory_; }
  bool MileageKnown = false;  // read from the unit or typed: a service record may be written
  LiveReadings Live;          // the last live frame shown
  std::string ConfigFileName;
  std::string PortName;
  QString dataFolder() const;

  // The control of that name and type; a name that does not exist stops the program at once.
  template <typename T = QWidget>
  T* control(const char* name) const {
    T* found = findChild<T*>(QString::fromLatin1(name));
    if (!found) missingControl(name);
    return found;
  }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // LinkListener
  void liveFrameAccepted(const LiveFrame& frame) override;
  void emulationCodeAccepted(const EmulationOutcome& outcome) override;
  bool unitRegistersRead(const UnitBlockRead& read) override;
  void liveFrameTaken(const LiveFrame& frame, bool emulationRunning) override;
  bool goOnWithoutRestorePoint(GuardedAction action, RestorePointProblem why) override;
  void unitImageUnknown() override;
  void eepromCopyStavj(std::uint8_t stavj) override;
  void diagnosticBlockAccepted(const DiagnosticBlock& block) override;
  void sendsVerified(const std::vector<RegisterMismatch>& differ) override;
  void blockReadFailed(BlockKind kind, ReadFailure why) override;
  void linkFailed(const std::string& reason) override;
  std::uint32_t mileageForServiceRecord() override;

  [[noreturn]] static void missingControl(const char* name);
  void buildWindow();  // every control, from the layout tables
  void setWindowFonts();
  void addStatusLine();
  void showNotice(const QString& text, int forMs = 0);  // in the status line; 0: until replaced
  void tellAfterThisEvent(const QString& text);
  void installHiddenMenu();
  void bindRegisterEditor();  // change, key and zapisz handlers of the settings page
  void bindStatusPage();
  void bindCommands();
  void showSettingsCaptions();
  std::int64_t nowMs() const;
  std::vector<PortIdentity> listPorts() const;
  std::unique_ptr<QSettings> userSettings() const override;
  std::string startPort() const;
  bool openPort(const std::string& device, bool reportFailure);
  void choosePort(const std::string& device);
  bool pollingRuns() const;
  bool statusLineClicked(QObject* watched, QEvent* event);
  void showEmulationStopped();
  std::string defaultLogPath() const;
  void closeRecording();
  void recordingFailed();
  QString recordingStatus() const;
  void addReportButton();
  bool keepBackup(std::span<const std::uint8_t, BlockLength> block);
  void showUnitBlock(BlockPurpose purpose, const BlockTaken& taken);
  void tellOtherUnit(const std::vector<int>& differ);
  void askAboutFile(const std::vector<int>& differ);
  bool reportWithoutUnsent();
  enum class UnsentChoice { None, Sent, Without, Stop };
  UnsentChoice askAboutUnsent(Msg question, Msg send, Msg without, Msg cancel);
  void applyImage(const RegisterImage& image);
  void addChartSample(std::int64_t ms, const LiveReadings& readings, LoadRegion region);
  void showPlaybackRows(std::size_t first, std::size_t last);
  QString playbackStatus() const;
  void refreshEditMarks();
  bool refuseWholeSend();
  bool refuseWithoutLink();
  bool confirmClose();
  bool readyForEepromCopy();
  void placePositionMarkers();
  void makeDataFolder();
  void setActivePage(int index);  // a page change that is not the user's
  void FormClose();
  void setTitleFromConfigFileName();
  void refreshFileList();
  void openConfigFile(const std::string& path);
  void stopEmulation(QPushButton* pressed);
  bool eventFilter(QObject* watched, QEvent* event) override;
  ServiceDate todaysDate() const;

  // Register editor rules.
  void editBoxChanged(QLineEdit* edit, int registerNumber, bool placeMarkers);
  void spinEditChanged(const char* name);
  void radioChecked(const char* name);
  void showStatusButtons(int lamst, int tpsst, bool withDirection);  // steps 1 to 4 of the status page
  void showThresholdTexts();

  WindowOptions options_;
  SerialPort* port_;
  Prompter* prompter_;
  Settings settings_;
  RegisterBlock RegisterBlock_;

  QtTimer Obeznik{250};
  QtTimer Zpozdeni{50};
  QtTimer ZpozServis{50};
  QtTimer NacteniKon{2000};
  QtTimer TNacDiag{2000};
  QtTimer ReplyTimeout{ReplyTimeoutMs};
  QtTimer Reconnect{1000};
  QtTimer StatusRefresh{250};
  QtTimer RecordFlush{1000};
  QtTimer PlaybackTick{20};
  std::unique_ptr<LinkEngine> engine_;

  QTabWidget* PageControl1 = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QLabel* connectionStatus_ = nullptr;
  QLabel* editStatus_ = nullptr;
  QLabel* recordStatus_ = nullptr;
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, FileCloser> recordFile_;
  std::unique_ptr<DatalogWriter> recordWriter_;
  std::string recordPath_;
  std::int64_t recordStartMs_ = 0;
  int recordMarks_ = 0;
  ChartHistory chartHistory_;  // kept from the start, so the chart opens with the recent past
  QWidget* chartWindow_ = nullptr;
  QWidget* compareDialog_ = nullptr;
  std::optional<DiagnosticTexts> diagnostics_;  // the last diagnostic block read
  std::unique_ptr<PlaybackClock> playback_;
  std::vector<DatalogMark> playbackMarks_;
  std::size_t nextPlaybackMark_ = 0;
  QString playbackName_;
  UnitMemory memory_;
  QDateTime unitReadAt_;     // when the unit's block was last read or verified
  bool reportOwed_ = false;  // the service report follows the read-back of a send
  PortDialog* portDialog_ = nullptr;
  ConnectionMonitor connection_;
  std::string deviceInUse_;
  PortIdentity adapter_;  // what identifies the adapter when it comes back
  QElapsedTimer clock_;
  bool pageChangeByCode_ = false;
  QString lastOpenName_;
  bool closing_ = false;
};

}  // namespace dravo
