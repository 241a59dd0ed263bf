// Commands that talk to the unit: read, write, reset, clear-errors.
#include <cstdio>
#include <filesystem>

#include "cli/cli_files.h"
#include "cli/cli_link.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "core/registers/register_messages.h"
#include "core/registers/register_names.h"
#include "core/registers/register_rules.h"

namespace dravo::cli {

// The port opened, or the exit code with the failure told.
int openLink(CliLink& link, const Options& options, int pollIntervalMs = 0) {
  const std::string device = portFor(options);
  const SerialPort::OpenResult opened = link.open(device, pollIntervalMs);
  return opened.ok ? Done : fail(PortFailed, opened.message);
}

int unitFailed(const Options& options, CliLink& link) {
  return fail(UnitFailed, portFor(options) + ": " + link.failure());
}

int read(const Options& options) {
  CliLink link;
  if (const int code = openLink(link, options)) return code;
  link.engine().readRegisters();
  if (!link.waitFor([&] { return link.registersRead; })) return unitFailed(options, link);
  recordForVehicle(options, EventKind::Read, imageOf(link.image()));
  if (options.output.empty()) {
    std::fputs(registerText(imageOf(link.image()), registerNames()).c_str(), stdout);
    return Done;
  }
  if (std::string why = saveConfigFile(options.output, link.image().bytes()); !why.empty())
    return fail(BadUsage, options.output + ": " + why);
  return Done;
}

// Each register the unit holds otherwise, as the window names it.
int verificationFailed(const std::vector<RegisterMismatch>& differ) {
  std::fputs(registerValueLines(RegisterMsg::SendsDifferLine, differ, registerNames()).c_str(), stderr);
  return fail(UnitFailed, message(CliMsg::VerifyFailed, {std::to_string(differ.size())}));
}

int write(const Options& options) {
  // Only a file the window would save: 34 bytes exactly, framed 0x01 … 0x03.
  std::error_code ec;
  const auto size = std::filesystem::file_size(options.files[0], ec);
  if (!ec && size != BlockLength) return fail(BadUsage, message(CliMsg::DamagedFile, {options.files[0]}));
  const auto image = loadImage(options.files[0]);
  if (!image) return BadUsage;
  CliLink link;
  link.goOnWithoutBackup = options.noBackup;
  if (const int code = openLink(link, options)) return code;
  link.image().assign(*image);
  // The diagnostic block first: the send's check and its read-back are then judged by it too,
  // so a unit swapped in at any moment is not taken for the one read.
  link.engine().readDiagnostics();
  link.engine().sendRegisterBlock();  // after a restore point of the unit's block
  if (!link.waitFor([&] { return link.verified.has_value(); })) return unitFailed(options, link);
  if (!link.verified->empty()) return verificationFailed(*link.verified);
  recordForVehicle(options, EventKind::Send, imageOf(link.image()), link.beforeChange, options.files[0]);
  if (!link.backupProblem().empty())  // done all the same: said, not failed
    std::fprintf(stderr, "dravo-cli: %s\n", message(CliMsg::ReadBackNotKept, {link.backupProblem()}).c_str());
  if (!options.eeprom) return Done;
  link.engine().copyRamToEeprom();  // STAVJ from the unit's own, read back just now
  if (!link.waitFor([&] { return link.eepromRead; }))
    return fail(UnitFailed, portFor(options) + ": " + message(CliMsg::SentNotCopied, {link.failure()}));
  recordForVehicle(options, EventKind::Eeprom, imageOf(link.image()));
  return Done;
}

int reset(const Options& options) {
  if (!options.yes) return fail(BadUsage, message(CliMsg::ResetNeedsYes));
  CliLink link;
  link.goOnWithoutBackup = options.noBackup;
  if (const int code = openLink(link, options)) return code;
  link.engine().factoryReset();  // read back once the unit has settled, however long it takes
  if (!link.waitFor([&] { return link.registersRead; }, CliLink::SettleGuardMs))
    return unitFailed(options, link);
  recordForVehicle(options, EventKind::FactoryReset, imageOf(link.image()), link.beforeChange);
  return Done;
}

// Cleared, then read back: every counter must be 0.
int clearErrors(const Options& options) {
  CliLink link;
  if (const int code = openLink(link, options)) return code;
  link.engine().clearErrors();
  link.engine().readDiagnostics();
  if (!link.waitFor([&] { return link.diagnostics.has_value(); })) return unitFailed(options, link);
  for (const std::string& count : decodeDiagnosticBlock(*link.diagnostics).errorCounters)
    if (count != "0") return fail(UnitFailed, portFor(options) + ": " + message(CliMsg::ErrorsLeft));
  recordForVehicle(options, EventKind::ClearErrors, std::nullopt);
  return Done;
}

}  // namespace dravo::cli
