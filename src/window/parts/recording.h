// Recording a drive: every live frame that came as one line of the datalog, marks the
// technician sets (Ctrl+M), started and stopped by Ctrl+R or dravo --log FILE.
#pragma once

#include <QObject>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/link/link_engine.h"
#include "core/live/chart_history.h"
#include "core/live/datalog.h"
#include "core/registers/register_text.h"
#include "core/unit/screen_image.h"
#include "qt/qt_timer.h"
#include "window/chart_host.h"
#include "window/parts/bench_model.h"

namespace dravo {

class DriveRecording : public QObject, public ChartRecording {
 public:
  explicit DriveRecording(BenchModel& model);
  ~DriveRecording();  // a recording keeps every frame taken

  void RecordClick() override;
  void MarkClick() override;
  void RecordFlushTimer();
  bool startRecording(const std::string& path);
  void stopRecording();
  bool recording() const override { return file_ != nullptr; }
  // A live frame as it came, SHOWN or held back as noise, with the unit's image while the tool
  // knows it: a change of it goes into the recording as an image line before the frame.
  void frameTaken(const LinkListener::TakenFrame& taken, const std::optional<RegisterImage>& unitImage);
  QtTimer RecordFlush{1000};

 private:
  std::string defaultLogPath() const;
  void closeRecording();
  void recordingFailed();

  BenchModel& m_;
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::unique_ptr<DatalogWriter> writer_;
  std::string path_;
  std::optional<RegisterImage> imageWritten_;  // the one the rows are judged by
  std::int64_t startMs_ = 0, lastRowMs_ = 0;
  int marks_ = 0;
};

}  // namespace dravo
