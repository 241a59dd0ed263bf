// The vehicle at the bench and its service history as the window shows them: VehicleStatus,
// the vehicles dialog (Ctrl+U), the history window (Ctrl+H), the compare's "z historie…". The
// history itself (where it is, the session written, the unit's block matched with its
// vehicle) is BenchHistory's: this part tells it what happened and says what it tells. The
// window never waits for the database, and one that does not answer for a few seconds is said.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "core/diagnostics/diagnostic_block.h"
#include "core/history/timeline.h"
#include "core/settings/settings.h"
#include "history/bench_history.h"
#include "history/history_store.h"
#include "window/dialogs/compare_dialog.h"
#include "window/parts/bench_model.h"

namespace dravo {

class HistoryWindow;
class VehicleDialog;

class VehicleHistory : public QObject {
 public:
  VehicleHistory(BenchModel& model, QLabel& status, QWidget& window);
  ~VehicleHistory() override;
  void open();   // the database from --db, the user's settings, or data/historie.sqlite
  void close();  // the session ends; what could not be written is told

  void record(EventKind kind, const std::string& detail);  // a report, a recording, a note

  void VehicleClick();  // Ctrl+U, or a click on VehicleStatus
  void HistoryClick();  // Ctrl+H
  void choose(const Vehicle& vehicle);
  void offer(const std::vector<Vehicle>& candidates);  // several match: the technician chooses

  const std::optional<Vehicle>& vehicle() const { return m_.vehicle; }
  HistoryReads& reads() { return history_.reads(); }  // the window's questions to the history
  VehicleDialog* vehicleDialog() const;
  HistoryWindow* historyWindow() const;
  bool flush(int waitMs) { return history_.flush(waitMs); }

 private:
  void listen();
  void tell(const QString& text, Telling how, int forMs);
  void vehicleChanged(bool unitLeft);
  void openHistoryOf(const Vehicle& vehicle);
  void pickImage(const HistoryImageAsk& ask);

  BenchModel& m_;
  QLabel& status_;  // VehicleStatus
  QWidget& window_;
  BenchHistory history_;
  QPointer<VehicleDialog> vehicleDialog_;
  QPointer<HistoryWindow> historyWindow_;
};

}  // namespace dravo
