/*
 * Builds the chart window and keeps it in step with the program by polling: a timer calls
 * refresh(), which reads the recording, playback and history state through host_ and updates the
 * widgets. Button clicks go the other way, as calls on host_ followed by a refresh, so that the
 * result shows at once. drawn_ holds what the last picture was made from, so that a tick without a
 * visible change costs no redraw. The span and the window's geometry are read from the user
 * settings in the constructor and written back on a span change and on closing.
 */
#include "chart/chart_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "chart/chart_messages.h"
#include "chart/coach_panel.h"
#include "core/live/playback.h"
#include "qt/qt_text.h"
#include "toolkit/automation.h"
#include "toolkit/window_place.h"

namespace dravo {

namespace {
// Captions for SpansMs, matched by index: a span added there needs its caption here and a higher
// bound in buildToolbar's loop.
const char* const kSpanNames[] = {"10 s", "30 s", "2 min", "10 min"};
const QString kGeometryKey = QStringLiteral("chart/geometry"), kSpanKey = QStringLiteral("chart/spanMs");
}  // namespace

ChartWindow::ChartWindow(const ChartHost& host, QWidget* parent) : QWidget(parent, Qt::Window), host_(host) {
  setObjectName(QStringLiteral("ChartWindow"));
  setWindowTitle(text(ChartMsg::Title));
  plot_ = new ChartView(this);
  plot_->onCursor([this](std::optional<std::int64_t> ms) { showCursor(ms); });
  cursor_ = new QLabel(this);
  cursor_->setObjectName(QStringLiteral("ChartCursor"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildToolbar());
  layout->addWidget(plot_, 1);
  layout->addWidget(buildRegionLegend());
  layout->addWidget(cursor_);
  layout->addWidget(new CoachPanel(host_, this));
  layout->addWidget(buildPlaybackBar());
  resize(960, 760);
  const auto settings = host_.feed.userSettings();
  // Must come before the span is chosen below: that can run SpanChange, whose remember() writes
  // the current geometry and would replace the stored one with the default size.
  restoreGeometry(settings->value(kGeometryKey).toByteArray());
  fitOnScreen(*this);
  addMainWindowKeys();
  // With no span stored, the second entry, 30 s, is chosen. A stored value that matches no entry
  // leaves the box on its first one, 10 s.
  const auto span = settings->value(kSpanKey, qlonglong{SpansMs[1]}).toLongLong();
  for (int i = 0; i < span_->count(); ++i)
    if (span_->itemData(i).toLongLong() == span) span_->setCurrentIndex(i);
  connect(&refreshTimer_, &QTimer::timeout, this, &ChartWindow::refresh);
  refreshTimer_.start(RefreshMs);
  describeForAutomation(*this);
}

// Ctrl+R, Ctrl+M, Ctrl+G and Ctrl+P do here what they do in the main window.
void ChartWindow::addMainWindowKeys() {
  const std::pair<Qt::Key, std::function<void()>> keys[] = {
      {Qt::Key_R, [this] { host_.recording.RecordClick(); }},
      {Qt::Key_M, [this] { host_.recording.MarkClick(); }},
      {Qt::Key_G, [this] { raise(), activateWindow(); }},
      {Qt::Key_P, [this] { host_.feed.PortChoiceClick(); }}};
  for (const auto& [key, run] : keys) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(Qt::CTRL | key));
    // connect keeps its own copy of run, which matters because the array is gone when this method
    // returns.
    connect(action, &QAction::triggered, this, run);
    // A shortcut works only when its action belongs to a widget; here it answers while this window
    // is the active one.
    addAction(action);
  }
}

QPushButton* ChartWindow::button(const char* name, const QString& caption, void (ChartWindow::*onClick)()) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(QString::fromLatin1(name));
  connect(b, &QPushButton::clicked, this, onClick);
  return b;
}

QWidget* ChartWindow::buildToolbar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  record_ = button("RecordButton", text(ChartMsg::Record), &ChartWindow::RecordButtonClick);
  row->addWidget(record_);
  row->addWidget(button("MarkButton", text(ChartMsg::Mark), &ChartWindow::MarkButtonClick));
  row->addSpacing(24);
  row->addWidget(new QLabel(text(ChartMsg::Span), bar));
  span_ = new QComboBox(bar);
  span_->setObjectName(QStringLiteral("SpanBox"));
  for (int i = 0; i < 4; ++i) span_->addItem(QString::fromLatin1(kSpanNames[i]), qlonglong{SpansMs[i]});
  // Connected after the box is filled. The first addItem makes an entry current, and SpanChange
  // would then overwrite the stored span and refresh widgets that are not built yet.
  connect(span_, &QComboBox::currentIndexChanged, this, &ChartWindow::SpanChange);
  row->addWidget(span_);
  pause_ = button("PauseButton", text(ChartMsg::Pause), &ChartWindow::PauseClick);
  row->addWidget(pause_);
  row->addStretch(1);
  row->addWidget(button("OpenLogButton", text(ChartMsg::OpenLog), &ChartWindow::OpenLogClick));
  return bar;
}

QWidget* ChartWindow::buildRegionLegend() {
  auto* legend = new QWidget(this);
  auto* row = new QHBoxLayout(legend);
  row->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < LoadRegionCount; ++i) {
    const auto region = static_cast<LoadRegion>(i);
    auto* swatch = new QLabel(QString::fromUtf8(loadRegionCaption(region)), legend);
    // The colour comes from the function that the plot's bands use, so the legend matches them.
    // name() gives the #rrggbb form that a style sheet accepts.
    swatch->setStyleSheet(QStringLiteral("background:%1; padding:2px 8px;").arg(regionColour(region).name()));
    row->addWidget(swatch);
  }
  row->addStretch(1);
  return legend;
}

QWidget* ChartWindow::buildPlaybackBar() {
  playbackBar_ = new QWidget(this);
  playbackBar_->setObjectName(QStringLiteral("PlaybackBar"));
  auto* row = new QHBoxLayout(playbackBar_);
  row->setContentsMargins(0, 0, 0, 0);
  play_ = button("PlayButton", text(ChartMsg::Play), &ChartWindow::PlayClick);
  row->addWidget(play_);
  speed_ = new QComboBox(playbackBar_);
  speed_->setObjectName(QStringLiteral("SpeedBox"));
  for (int s : PlaybackClock::Speeds) speed_->addItem(QStringLiteral("%1×").arg(s), s);
  // Connected after the filling, so that building the bar sends no speed change to the host.
  connect(speed_, &QComboBox::currentIndexChanged, this,
          [this] { host_.playback.PlaybackSpeedChange(speed_->currentData().toInt()); });
  row->addWidget(speed_);
  seek_ = new QSlider(Qt::Horizontal, playbackBar_);
  seek_->setObjectName(QStringLiteral("SeekSlider"));
  seek_->setTracking(false);  // one seek when the handle is let go
  connect(seek_, &QSlider::valueChanged, this, [this](int ms) { host_.playback.PlaybackSeek(ms); });
  row->addWidget(seek_, 1);
  playbackTime_ = new QLabel(playbackBar_);
  playbackTime_->setObjectName(QStringLiteral("PlaybackTime"));
  row->addWidget(playbackTime_);
  row->addWidget(
      button("LeavePlaybackButton", text(ChartMsg::LeavePlayback), &ChartWindow::LeavePlaybackClick));
  // Hidden until refreshPlaybackBar finds a playback active.
  playbackBar_->hide();
  return playbackBar_;
}

std::int64_t ChartWindow::spanMs() const { return span_->currentData().toLongLong(); }

void ChartWindow::refresh() {
  // The caption follows the recorder's state and not the click, so a recording started by Ctrl+R
  // shows here too. This and the playback bar are updated before the check below, and so stay
  // current while the plot is paused.
  record_->setText(text(host_.recording.recording() ? ChartMsg::StopRecord : ChartMsg::Record));
  refreshPlaybackBar(host_.playback.playbackState());
  const ChartHistory& history = host_.feed.chartHistory();
  const ChartThresholds thresholds = host_.feed.chartThresholds();
  if (paused_ || !isVisible() || !worthDrawing(history, thresholds)) return;
  plot_->draw(history, thresholds, spanMs());
  drawn_ = {history.version(), history.lastMs(), history.marks().size(), thresholds};
}

// New samples are drawn once they reach the next pixel column: a ten-minute span moves a
// column in most of a second, and is drawn about as often.
bool ChartWindow::worthDrawing(const ChartHistory& history, const ChartThresholds& thresholds) const {
  // Marks and thresholds can change without a new sample, so they are compared before the version
  // is.
  if (thresholdsMoved(thresholds) || history.marks().size() != drawn_.marks) return true;
  if (history.version() == drawn_.version) return false;
  const double msPerColumn = double(spanMs()) / std::max(1.0, plot_->chart()->plotArea().width());
  // Ten minutes over 800 columns is 750 ms a column, so about one refresh in eight draws; 10 s is
  // 12.5 ms a column, less than the time between two refreshes. A last time earlier than the drawn
  // one means the history has jumped back, and it is drawn at once.
  return history.lastMs() < drawn_.lastMs || double(history.lastMs() - drawn_.lastMs) >= msPerColumn;
}

bool ChartWindow::thresholdsMoved(const ChartThresholds& t) const {
  // Exact comparison is enough, as drawn_ holds plain copies of the values.
  return t.lambdaV != drawn_.thresholds.lambdaV ||
         !std::equal(std::begin(t.tpsV), std::end(t.tpsV), drawn_.thresholds.tpsV);
}

void ChartWindow::refreshPlaybackBar(const PlaybackState& state) {
  playbackBar_->setVisible(state.active);
  if (!state.active) return;
  play_->setText(text(state.playing ? ChartMsg::PlayPause : ChartMsg::Play));
  // Without the blockers, setting the boxes to the playback's own state would send it back to the
  // host as a speed change or a seek.
  const QSignalBlocker quietSpeed(speed_), quietSeek(seek_);
  speed_->setCurrentIndex(speed_->findData(state.speed));
  seek_->setRange(static_cast<int>(state.startMs), static_cast<int>(state.lengthMs));
  // While the user holds the handle, setting the position would pull it away from the pointer.
  if (!seek_->isSliderDown()) seek_->setValue(static_cast<int>(state.positionMs));
  playbackTime_->setText(
      QString::fromStdString(clockText(state.positionMs) + " / " + clockText(state.lengthMs)));
}

// While paused the plot keeps its last picture; the refresh after resuming catches up with what
// has arrived since.
void ChartWindow::PauseClick() {
  paused_ = !paused_;
  pause_->setText(text(paused_ ? ChartMsg::Resume : ChartMsg::Pause));
  refresh();
}

void ChartWindow::SpanChange() {
  // The last picture was of another span. If it were kept in drawn_, a history that has stopped
  // growing would show the same version and the new span would stay undrawn. A change made while
  // paused appears after resuming.
  drawn_ = {};
  remember();
  refresh();
}

void ChartWindow::showCursor(std::optional<std::int64_t> ms) {
  // Without a time, or with no sample found for it, the readout is emptied.
  const ChartSample* s = ms ? host_.feed.chartHistory().at(*ms) : nullptr;
  if (!s) return cursor_->clear();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", *ms / 1000.0);
  cursor_->setText(text(ChartMsg::Cursor, {seconds, voltageText(s->lambda), voltageText(s->tps),
                                           std::to_string(s->position), loadRegionCaption(s->region)}));
}

void ChartWindow::remember() const {
  const auto settings = host_.feed.userSettings();
  settings->setValue(kGeometryKey, saveGeometry());
  settings->setValue(kSpanKey, qlonglong{spanMs()});
}

void ChartWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitOnScreen(*this);  // again, now that the frame is known
  // Nothing is drawn while the window is hidden, so the comparison with the last picture starts
  // afresh.
  drawn_ = {};
  refresh();
}

void ChartWindow::closeEvent(QCloseEvent* event) {
  remember();
  QWidget::closeEvent(event);
}

}  // namespace dravo
