// An image from the chosen vehicle's history, picked from a list (the compare dialog's
// "z historie…"); none: no vehicle, none kept, or cancelled.
#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "core/registers/register_text.h"
#include "history/history_store.h"
#include "window/window_basics.h"

namespace dravo {

std::optional<std::pair<RegisterImage, QString>> pickHistoryImage(HistoryStore* history,
                                                                  const std::optional<Vehicle>& vehicle,
                                                                  Prompter& prompter,
                                                                  const RegisterNames& names);

}  // namespace dravo
