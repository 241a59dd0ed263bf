#include "history/history_reads.h"

#include <QFileInfo>

#include "core/history/history_messages.h"
#include "history/history_store.h"

namespace dravo {

void HistoryReads::open(const DatabaseLocation& where, const std::string& dataFolder) {
  where_ = where;
  dataFolder_ = dataFolder;
  reader_ = std::make_unique<HistoryReader>(where, *this);
  reader_->ask<std::pair<std::string, std::string>>(
      [](const HistoryReach& reach) {
        return std::pair{reach.problem, reach.notice};
      },
      [this](const std::pair<std::string, std::string>& found) { opened(found.first, found.second); });
  watchStalls();
}

void HistoryReads::opened(const std::string& problem, const std::string& notice) {
  if (!notice.empty()) tell_(notice, Telling::Failure, 0);
  session_.historyOpened(!problem.empty());
  if (problem.empty()) return;
  // Without the data folder (told already on its own) it is the history's trouble alone.
  const bool folderThere = QFileInfo(QString::fromStdString(dataFolder_)).isDir();
  tell_(
      problem,
      folderThere || where_->kind != DatabaseLocation::Kind::SqliteFile ? Telling::Failure : Telling::Trouble,
      0);
}

void HistoryReads::watchStalls() {
  constexpr auto Said = std::chrono::seconds(3);
  connect(&stallWatch_, &QTimer::timeout, this, [this, Said] {
    const auto stalled = std::max(reader_->stalledFor(), session_.stalledFor());
    if (stalled < Said) return void(toldStalled_ = false);
    if (std::exchange(toldStalled_, true)) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(stalled).count();
    tell_(message(HistoryMsg::NotAnswering, {std::to_string(seconds)}), Telling::Notice, 20000);
  });
  stallWatch_.start(1000);
}

void HistoryReads::eventsOf(std::int64_t vehicleId, std::function<void(Events)> found) {
  if (!reader_) return found(std::nullopt);
  reader_->ask<Events>(
      [flush = session_.flusher(), vehicleId](const HistoryReach& reach) -> Events {
        if (!reach.store) return std::nullopt;
        flush(std::chrono::seconds(2));  // this session's own records are in it too
        return reach.store->events(vehicleId);
      },
      std::move(found));
}

void HistoryReads::vehiclesHolding(std::span<const std::uint8_t, BlockLength> block,
                                   std::function<void(const std::vector<Vehicle>&)> found) {
  if (!reader_) return;
  RegisterImage image;
  std::copy(block.begin(), block.end(), image.begin());
  reader_->ask<std::vector<Vehicle>>(
      [image](const HistoryReach& reach) {
        return reach.store ? reach.store->vehiclesLastHolding(image) : std::vector<Vehicle>{};
      },
      std::move(found));
}

void HistoryReads::vehicleNamed(const std::string& plate, std::function<void(Named)> found) {
  if (!reader_) return found(std::nullopt);
  reader_->ask<Named>(
      [plate](const HistoryReach& reach) -> Named {
        if (!reach.store) return std::nullopt;
        return reach.store->vehicle(plate);
      },
      std::move(found));
}

}  // namespace dravo
