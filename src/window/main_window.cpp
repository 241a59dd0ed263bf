#include "window/main_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "core/registers/bits.h"
#include "core/registers/register_names.h"
#include "core/settings/messages.h"
#include "core/settings/text_encoding.h"

namespace dravo {

Form2::Form2(WindowOptions options, SerialPort& port, Prompter& prompter)
    : options_(std::move(options)), port_(&port), prompter_(&prompter) {
  engine_ = std::make_unique<LinkEngine>(*port_, LinkTimers{Obeznik, Zpozdeni, ZpozServis, ReplyTimeout},
                                         RegisterBlock_, *this);
  Obeznik.onTick([this] { ObeznikTimer(); });
  Zpozdeni.onTick([this] { ZpozdeniTimer(); });
  ZpozServis.onTick([this] { ZpozServisTimer(); });
  ReplyTimeout.onTick([this] { ReplyTimeoutTimer(); });
  NacteniKon.onTick([this] { NacteniKonTimer(); });
  TNacDiag.onTick([this] { TNacDiagTimer(); });
  Reconnect.onTick([this] { ReconnectTimer(); });
  StatusRefresh.onTick([this] { refreshConnectionStatus(); });
  RecordFlush.onTick([this] { RecordFlushTimer(); });
  PlaybackTick.onTick([this] { PlaybackTimer(); });
  clock_.start();
  port_->onBytesArrived([this] { CP1RxChar(); });
  port_->onFailure([this](const std::string& reason) { engine_->lineFailed(reason); });

  buildWindow();
  bindRegisterEditor();
  bindStatusPage();
  bindCommands();
  FormCreate();
  StatusRefresh.enable();
  if (const QScreen* screen = QGuiApplication::primaryScreen())  // centred, as the window asks
    move(screen->availableGeometry().center() - rect().center());
}

Form2::~Form2() {
  delete chartWindow_;                        // while the window it asks is still whole
  if (recordWriter_) recordWriter_->flush();  // a recording keeps every frame taken
  port_->onBytesArrived({});
  port_->onFailure({});
}

void Form2::missingControl(const char* name) { qFatal("Form2 has no control %s", name); }

QtTimer& Form2::timer(std::string_view name) {
  const std::pair<std::string_view, QtTimer*> timers[] = {
      {"Obeznik", &Obeznik},          {"Zpozdeni", &Zpozdeni},           {"ZpozServis", &ZpozServis},
      {"NacteniKon", &NacteniKon},    {"TNacDiag", &TNacDiag},           {"ReplyTimeout", &ReplyTimeout},
      {"Reconnect", &Reconnect},      {"StatusRefresh", &StatusRefresh}, {"RecordFlush", &RecordFlush},
      {"PlaybackTick", &PlaybackTick}};
  for (const auto& [n, t] : timers)
    if (n == name) return *t;
  qFatal("Form2 has no timer %s", std::string(name).c_str());
}

void Form2::setActivePage(int index) {
  pageChangeByCode_ = true;
  PageControl1->setCurrentIndex(index);
  pageChangeByCode_ = false;
}

void Form2::LADENI1Click() { setActivePage(0); }
void Form2::AktualniClick() { setActivePage(1); }
void Form2::UlozClick() {
  setActivePage(2);
  Button24Click();
}

void Form2::PageControl1Change() {
  statusCopies.revertBoth();
  ShowStatusPage();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  if (statusLineClicked(watched, event)) return true;
  // The menu's shortcuts win over an edit's own Ctrl+A and the like.
  if (event->type() == QEvent::ShortcutOverride && isHiddenMenuKey(*static_cast<QKeyEvent*>(event))) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this) return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QVariant target = watched->property("enterMovesTo");
    if (target.isValid() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched)) spin->interpretText();  // typed: done
      if (auto* next = control(target.toByteArray().constData())) next->setFocus(Qt::TabFocusReason);
      return true;  // consumed: nothing inserted, no beep
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form2::FormClose() {
  if (closing_) return;
  closing_ = true;
  Obeznik.disable();
  Zpozdeni.disable();
  ZpozServis.disable();
  ReplyTimeout.disable();
  Reconnect.disable();
  StatusRefresh.disable();
  PlaybackTick.disable();
  stopRecording();
  if (chartWindow_) chartWindow_->close();  // it remembers its place
  if (port_->isOpen()) {
    port_->close();   // DTR low, then close
    AktualniClick();  // the port's after-close event
  }
}

void Form2::setTitleFromConfigFileName() {
  // The name's bytes as they are on disk: UTF-8, or Windows-1250 from an old PC.
  setWindowTitle(QString::fromUtf8(TitlePrefix) + QStringLiteral(" ") +
                 QString::fromStdString(settingsTextToUtf8(ConfigFileName)));
}

ServiceDate Form2::todaysDate() const {
  if (options_.today) return options_.today();
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

// Link listener.

void Form2::liveFrameAccepted(const LiveFrame& frame) {
  connection_.liveFrameAccepted(nowMs());
  if (playback_) return;  // a recording is on the screen
  ShowLiveValues(frame);
  addChartSample(nowMs(), Live, selectLoadRegion(RegisterBlock_, Live.tps, TPSRising));
}

void Form2::emulationCodeAccepted(const EmulationOutcome& outcome) { ShowEmulationResult(outcome); }

void Form2::diagnosticBlockAccepted(const DiagnosticBlock& block) {
  connection_.unitAnswered(nowMs());
  TNacDiag.enable();
  control("NacteniDiag")->setVisible(true);
  ShowDiagnosticBlock(block);
}

void Form2::sendsVerified(const std::vector<RegisterMismatch>& differ) {
  refreshEditMarks();
  if (reportOwed_) {
    reportOwed_ = false;
    QTimer::singleShot(0, this, [this] { ReportButtonClick(); });
  }
  if (differ.empty()) {
    showNotice(
        QString::fromStdString(message(Msg::SendsVerified, {std::to_string(engine_->lastCheckedCount())})),
        5000);
    return;
  }
  const std::string lines = registerValueLines(Msg::SendsDifferLine, differ, settings_.RegisterNames);
  tellAfterThisEvent(QString::fromStdString(message(Msg::SendsDiffer, {lines})));
}

void Form2::blockReadFailed(BlockKind kind, ReadFailure why) {
  const bool registers = kind == BlockKind::Registers;
  const Msg id = why == ReadFailure::NoAnswer
                     ? (registers ? Msg::NoAnswerRegisters : Msg::NoAnswerDiagnostics)
                     : (registers ? Msg::NoAgreementRegisters : Msg::NoAgreementDiagnostics);
  prompter_->beep();
  tellAfterThisEvent(QString::fromStdString(message(id)));
}

// A failure in a box of its own, whole: the status line has room for short states only. The
// box comes after the link event that found the failure, which is not held by it.
void Form2::tellAfterThisEvent(const QString& text) {
  QTimer::singleShot(0, this, [this, text] { prompter_->error(text); });
}

void Form2::showNotice(const QString& text, int forMs) { statusBar_->showMessage(text, forMs); }

std::uint32_t Form2::mileageForServiceRecord() { return static_cast<std::uint32_t>(Mileage); }

}  // namespace dravo
