// The chart window: the plot, the time span, pause, the cursor's readout, recording and
// marks, and playing a recording back. It reads the window's history on its own refresh.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include "chart/chart_view.h"
#include "window/chart_host.h"

namespace dravo {

class ChartWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int RefreshMs = 100;  // ten pictures a second: smooth to the eye, cheap
  static constexpr std::int64_t SpansMs[] = {10'000, 30'000, 120'000, 600'000};

  ChartWindow(const ChartHost& host, QWidget* parent);
  void refresh();  // also on its timer
  std::int64_t spanMs() const;
  ChartView* plot() const { return plot_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildToolbar();
  void addMainWindowKeys();
  QWidget* buildPlaybackBar();
  QWidget* buildRegionLegend();
  QPushButton* button(const char* name, const QString& text, void (ChartWindow::*onClick)());
  void PauseClick();
  void RecordButtonClick() {
    host_.recording.RecordClick();
    refresh();
  }
  void MarkButtonClick() {
    host_.recording.MarkClick();
    refresh();
  }
  void OpenLogClick() {
    host_.playback.PlaybackOpenClick();
    refresh();
  }
  void PlayClick() {
    host_.playback.PlaybackPlayClick();
    refresh();
  }
  void LeavePlaybackClick() {
    host_.playback.PlaybackLeaveClick();
    refresh();
  }
  void SpanChange();
  void showCursor(std::optional<std::int64_t> ms);
  void refreshPlaybackBar(const PlaybackState& state);
  void remember() const;
  bool worthDrawing(const ChartHistory& history, const ChartThresholds& thresholds) const;
  bool thresholdsMoved(const ChartThresholds& thresholds) const;

  ChartHost host_;
  ChartView* plot_ = nullptr;
  QTimer refreshTimer_;
  struct Drawn {
    std::uint64_t version = ~0ull;
    std::int64_t lastMs = 0;
    std::size_t marks = 0;
    ChartThresholds thresholds;  // a new image moves the lines without a new sample
  } drawn_;
  bool paused_ = false;
  QComboBox* span_ = nullptr;
  QPushButton* pause_ = nullptr;
  QPushButton* record_ = nullptr;
  QLabel* cursor_ = nullptr;
  QWidget* playbackBar_ = nullptr;
  QPushButton* play_ = nullptr;
  QComboBox* speed_ = nullptr;
  QSlider* seek_ = nullptr;
  QLabel* playbackTime_ = nullptr;
};

}  // namespace dravo
