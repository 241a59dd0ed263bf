// The bench's history without a window: where the database is, the session written by the
// history writer (its outbox keeps what the database does not hold yet), the link's events
// made into history (SessionJournal), and the vehicle at the bench: chosen by the technician,
// or recognised by the unit's block (the one vehicle whose unit last held it, asked of the
// reader: nothing waits for the database). The window and dravo-cli both record through it;
// what the technician must be told goes out as texts with their Telling, and the window's
// dialogs follow the vehicle through the signals.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/history/session_journal.h"
#include "core/unit/unit_block.h"
#include "history/bench_session.h"
#include "history/history_reads.h"

namespace dravo {

class BenchHistory : public QObject {
  Q_OBJECT

 public:
  struct Bench {
    std::function<std::string()> port;        // the device in use
    std::function<std::string()> technician;  // at the bench
  };
  explicit BenchHistory(Bench bench);
  ~BenchHistory() override;
  // The database GIVEN names (--db, the user's choice), else DATAFOLDER/historie.sqlite, is
  // asked from now on; false: GIVEN names none (told).
  bool open(const std::string& given, const std::string& dataFolder);
  void beginSession();  // the bench's session, written from now on
  void close();         // the session ends; what could not be written is told

  // What happened with the unit (RESTOREPOINT: the file the block was kept in, if it was).
  void blockRead(const UnitBlockRead& read, const std::string& restorePoint = {});
  void changeStarted(UnitChange change, const std::string& detail);
  void unitMayHaveChanged();
  void record(HistoryEvent event);  // a report, a recording, a note, a command's work
  void choose(const Vehicle& vehicle);
  void choose(const std::string& plate);  // one the database could not be asked for now

  const std::optional<Vehicle>& vehicle() const { return vehicle_; }
  std::uint64_t vehicleTurn() const { return vehicleTurn_; }  // counts the vehicle's changes
  HistoryReads& reads() { return reads_; }
  bool flush(int waitMs) { return session_.flush(waitMs); }

 signals:
  void told(const QString& text, dravo::Telling how, int forMs);
  void recorded(const dravo::HistoryEvent& event);              // on its way to the writer
  void vehicleChanged(bool unitLeft);                           // unitLeft: the unit that had it went
  void recognised(const dravo::Vehicle& vehicle);               // chosen by the unit's block
  void offered(const std::vector<dravo::Vehicle>& candidates);  // several match

 private:
  void tell(const std::string& text, Telling how, int forMs) {
    emit told(QString::fromStdString(text), how, forMs);
  }
  void leaveVehicle();
  void changed(bool unitLeft);
  void askIfTwins(std::span<const std::uint8_t, BlockLength> block);
  void recognise(std::span<const std::uint8_t, BlockLength> block);

  std::optional<DatabaseLocation> where_;
  std::string dataFolder_;
  BenchSession session_;
  HistoryReads reads_;  // after the session: its questions may wait for the writer
  SessionJournal journal_;
  std::optional<Vehicle> vehicle_;
  std::uint64_t vehicleTurn_ = 0;  // a match asked before the vehicle changed has no say
};

}  // namespace dravo
