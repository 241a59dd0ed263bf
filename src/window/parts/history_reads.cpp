/*
 * Questions go to a HistoryReader as closures, and each answer comes back through a callback.
 * open() makes the reader and asks for the trouble met on opening, which opened() turns into
 * notices. A repeating timer compares the waits of reader and session and speaks once per stall.
 * Until open() has run there is no reader, and each question handles that in its own way.
 */
#include "window/parts/history_reads.h"

#include <QFileInfo>

#include "history/history_store.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

void HistoryReads::open(const DatabaseLocation& where) {
  where_ = where;
  reader_ = std::make_unique<HistoryReader>(where, *this);
  reader_->ask<std::pair<std::string, std::string>>(
      [](const HistoryReach& reach) {
        return std::pair{reach.problem, reach.notice};
      },
      [this](const std::pair<std::string, std::string>& found) { opened(found.first, found.second); });
  // Comes after the reader is made, because the timer's handler dereferences reader_ without a
  // test.
  watchStalls();
}

void HistoryReads::opened(const std::string& problem, const std::string& notice) {
  if (!notice.empty()) notices_.tellAfterThisEvent(QString::fromStdString(notice));
  session_.historyOpened(!problem.empty());
  if (problem.empty()) return;
  // Without the data folder (told already in a box of its own) the status line says it.
  if (QFileInfo(options_.dataFolder()).isDir() || where_->kind != DatabaseLocation::Kind::SqliteFile)
    notices_.tellAfterThisEvent(QString::fromStdString(problem));
  else
    notices_.show(QString::fromStdString(problem));
}

void HistoryReads::watchStalls() {
  constexpr auto Said = std::chrono::seconds(3);
  connect(&stallWatch_, &QTimer::timeout, this, [this, Said] {
    const auto stalled = std::max(reader_->stalledFor(), session_.stalledFor());
    if (stalled < Said) return void(toldStalled_ = false);
    // The first tick at three seconds or more speaks and later ones return here. A tick that finds
    // a shorter wait clears the flag, so a new stall is told again.
    if (std::exchange(toldStalled_, true)) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(stalled).count();
    notices_.show(text(WindowMsg::HistoryNotAnswering, {std::to_string(seconds)}), 20000);
  });
  stallWatch_.start(1000);
}

void HistoryReads::eventsOf(std::int64_t vehicleId, std::function<void(Events)> found) {
  // Answered at once, before this call returns.
  if (!reader_) return found(std::nullopt);
  reader_->ask<Events>(
      [flush = session_.flusher(), vehicleId](const HistoryReach& reach) -> Events {
        // No value means unread, which differs from an empty list of events.
        if (!reach.store) return std::nullopt;
        flush(std::chrono::seconds(2));  // this session's own records are in it too
        return reach.store->events(vehicleId);
      },
      std::move(found));
}

void HistoryReads::vehiclesHolding(std::span<const std::uint8_t, BlockLength> block,
                                   std::function<void(const std::vector<Vehicle>&)> found) {
  // Here found is not called at all without a reader.
  if (!reader_) return;
  // The span only views the caller's bytes, so the question carries its own copy.
  RegisterImage image;
  std::copy(block.begin(), block.end(), image.begin());
  reader_->ask<std::vector<Vehicle>>(
      [image](const HistoryReach& reach) {
        return reach.store ? reach.store->vehiclesLastHolding(image) : std::vector<Vehicle>{};
      },
      std::move(found));
}

}  // namespace dravo
