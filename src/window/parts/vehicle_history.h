// The vehicle at the bench and its service history. The bench's session is written by the
// history writer on its own thread: the work with the unit never waits for the database. The
// vehicle is chosen by the unit's block at connection (the one vehicle whose unit last held
// it), or by the technician (VehicleStatus, Ctrl+U); the session's events are filed under it
// once it is chosen (BenchSession). Everything read from the history (the match at
// connection, the vehicles dialog, the history window, the compare's "z historie…") is asked
// of the history reader and comes back as an answer: the window never waits for the database,
// and one that does not answer for a few seconds is said.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "core/diagnostics/diagnostic_block.h"
#include "core/history/session_journal.h"
#include "core/history/timeline.h"
#include "core/settings/settings.h"
#include "history/history_store.h"
#include "window/dialogs/compare_dialog.h"
#include "window/parts/bench_model.h"
#include "window/parts/bench_session.h"
#include "window/parts/history_reads.h"

namespace dravo {

class HistoryWindow;
class VehicleDialog;

class VehicleHistory : public QObject {
 public:
  VehicleHistory(BenchModel& model, QLabel& status, QWidget& window);
  ~VehicleHistory() override;
  void open();   // the database from --db, the user's settings, or data/historie.sqlite
  void close();  // the session ends; what could not be written is told

  // What happened with the unit, and the window's own events.
  void blockRead(const UnitBlockRead& read);
  void changeStarted(UnitChange change, const std::string& detail);
  void diagnosticsRead(const DiagnosticBlock& block);
  void unitMayHaveChanged();
  void record(EventKind kind, const std::string& detail);  // a report, a recording, a note

  void VehicleClick();  // Ctrl+U, or a click on VehicleStatus
  void HistoryClick();  // Ctrl+H
  void choose(const Vehicle& vehicle);
  void offer(const std::vector<Vehicle>& candidates);  // several match: the technician chooses

  const std::optional<Vehicle>& vehicle() const { return m_.vehicle; }
  HistoryReads& reads() { return reads_; }  // the window's questions to the history
  VehicleDialog* vehicleDialog() const;
  HistoryWindow* historyWindow() const;
  bool flush(int waitMs) { return session_.flush(waitMs); }

 private:
  void write(HistoryEvent event);
  void leaveVehicle();
  void vehicleChanged();
  void askIfTwins(std::span<const std::uint8_t, BlockLength> block);
  void recognise(std::span<const std::uint8_t, BlockLength> block);
  void openHistoryOf(const Vehicle& vehicle);
  void pickImage(const HistoryImageAsk& ask);

  BenchModel& m_;
  QLabel& status_;  // VehicleStatus
  QWidget& window_;
  std::optional<DatabaseLocation> where_;
  BenchSession session_;
  HistoryReads reads_;  // after the session: its questions may wait for the writer
  SessionJournal journal_;
  std::uint64_t vehicleTurn_ = 0;  // a match asked before the vehicle changed has no say
  QPointer<VehicleDialog> vehicleDialog_;
  QPointer<HistoryWindow> historyWindow_;
};

}  // namespace dravo
