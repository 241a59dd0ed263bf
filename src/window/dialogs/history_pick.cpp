/*
 * Turns a vehicle's events into a pick list and the picked row back into a register image with its
 * caption. Events without an image are dropped first, and both an empty list and a cancelled
 * choice end in nullopt.
 */
#include "window/dialogs/history_pick.h"

#include <QDateTime>
#include <QStringList>

#include "core/history/timeline.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

std::optional<std::pair<RegisterImage, QString>> pickHistoryImage(std::vector<HistoryEvent> kept,
                                                                  const Vehicle& vehicle, Prompter& prompter,
                                                                  const RegisterNames& names) {
  // The vector came by value, so erasing leaves the caller's events alone.
  std::erase_if(kept, [](const HistoryEvent& e) { return !e.image; });
  QStringList items;
  for (const HistoryEvent& e : kept)
    items << QStringLiteral("%1  %2").arg(QDateTime::fromString(QString::fromStdString(e.time), Qt::ISODate)
                                              .toLocalTime()
                                              .toString(QStringLiteral("d. M. yyyy HH:mm:ss")),
                                          QString::fromStdString(timelineEntry(e, names).caption));
  if (items.isEmpty())
    return prompter.message(text(WindowMsg::CompareTitle), text(WindowMsg::CompareHistoryEmpty)),
           std::nullopt;
  const int picked =
      prompter.pickItem(text(WindowMsg::CompareTitle), text(WindowMsg::HistoryTitle, {vehicle.plate}), items);
  if (picked < 0) return std::nullopt;
  // One line was added per kept event in the same order, so row 2 is kept[2], and the filter above
  // guarantees its image.
  return std::pair{*kept[static_cast<std::size_t>(picked)].image, items[picked]};
}

}  // namespace dravo
