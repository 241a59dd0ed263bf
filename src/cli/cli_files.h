// What the commands share: images from *.cfg files, with the failure told on standard error.
#pragma once

#include <optional>
#include <string>

#include "core/configfiles/config_file.h"
#include "core/registers/register_text.h"

namespace dravo::cli {

std::optional<RegisterImage> loadImage(const std::string& path);  // told on failure
RegisterNames registerNames();  // MORVIN.INI's names for the status page's thresholds

}  // namespace dravo::cli
