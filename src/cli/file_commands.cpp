// Commands without the unit: the machine's ports, and *.cfg files shown and compared.
#include <cstdio>
#include <filesystem>

#include "cli/cli_files.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "core/registers/register_messages.h"
#include "core/settings/plurals.h"
#include "core/settings/port_choice.h"
#include "core/settings/settings.h"
#include "core/settings/settings_messages.h"
#include "qt/port_list.h"

namespace dravo::cli {

// Hands CODE back so that a command can tell and leave in one statement; with Done it serves for a
// notice that fails nothing. TEXT goes in as an argument, so a percent sign in a path is printed
// as it is.
int fail(int code, const std::string& text) {
  std::fprintf(stderr, "dravo-cli: %s\n", text.c_str());
  return code;
}

// The settings are read afresh from the working folder on each call, so the result depends on
// where the command was started.
std::string portFor(const Options& options) {
  const Settings settings = loadSettings(std::filesystem::current_path().string()).settings;
  return portToOpen(options.port, {}, false, settings.PortName);
}

RegisterNames registerNames() {
  return loadSettings(std::filesystem::current_path().string()).settings.RegisterNames;
}

// The code fail() returns is dropped here: an empty result is the caller's sign to return
// BadUsage, with the reason already told.
std::optional<RegisterImage> loadImage(const std::string& path) {
  const ConfigLoadResult loaded = loadConfigFile(path);
  switch (loaded.status) {
    case ConfigLoadStatus::Loaded: return loaded.block;
    case ConfigLoadStatus::Damaged: fail(BadUsage, message(CliMsg::DamagedFile, {path})); break;
    case ConfigLoadStatus::NotRegular: fail(BadUsage, message(SettingsMsg::FileNotRegular, {path})); break;
    case ConfigLoadStatus::CannotOpen: fail(BadUsage, path + ": " + loaded.reason); break;
  }
  return std::nullopt;
}

// device, description, manufacturer, serial number, vendor:product; a tab between them.
int ports(const Options&) {
  const std::vector<PortIdentity> found = systemPorts();
  for (const PortIdentity& p : found) {
    // Stays empty without USB numbers, so the line keeps its four tabs. Vendor 0x12 and product
    // 0xab give "0012:00ab", nine characters and the closing zero.
    char ids[16] = "";
    if (p.hasIds) std::snprintf(ids, sizeof ids, "%04x:%04x", p.vendorId, p.productId);
    std::printf("%s\t%s\t%s\t%s\t%s\n", p.device.c_str(), p.description.c_str(), p.manufacturer.c_str(),
                p.serialNumber.c_str(), ids);
  }
  // A machine without ports is still Done; the notice avoids standard output, which a script may
  // be reading.
  if (found.empty()) std::fprintf(stderr, "dravo-cli: %s\n", message(CliMsg::NoPorts).c_str());
  return Done;
}

int show(const Options& options) {
  const auto image = loadImage(options.files[0]);
  if (!image) return BadUsage;
  std::fputs(registerText(*image, registerNames()).c_str(), stdout);
  return Done;
}

// The registers that differ: number, name, A's value, B's value.
int diff(const Options& options) {
  const auto a = loadImage(options.files[0]);
  // The second file is opened only when the first was good, so one run tells of one bad file at
  // most.
  const auto b = a ? loadImage(options.files[1]) : std::nullopt;
  if (!a || !b) return BadUsage;
  int differing = 0;
  for (const CompareRow& row : compareImages(*a, *b, registerNames())) {
    if (!row.differs) continue;
    ++differing;
    std::printf("%d\t%s\t%s\t%s\n", row.left.number, row.left.name.c_str(), row.left.shown.c_str(),
                row.right.shown.c_str());
  }
  // The count goes to standard error, leaving only register rows on standard output.
  std::fprintf(stderr, "%s\n",
               message(RegisterMsg::CompareDiffering, {counted(differing, Counted::Registers)}).c_str());
  return differing > 0 ? Differ : Done;  // as diff and cmp
}

}  // namespace dravo::cli
