// An image from a vehicle's history, picked from a list of its events that carry one (the
// compare dialog's "z historie…"); none: none kept, or cancelled.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "core/history/history_records.h"
#include "core/registers/register_text.h"
#include "window/window_basics.h"

namespace dravo {

std::optional<std::pair<RegisterImage, QString>> pickHistoryImage(std::vector<HistoryEvent> kept,
                                                                  const Vehicle& vehicle, Prompter& prompter,
                                                                  const RegisterNames& names);

}  // namespace dravo
