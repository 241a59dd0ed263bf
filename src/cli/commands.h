// The commands of dravo-cli. Each takes its parsed options and gives the exit code.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/history/history_records.h"

namespace dravo::cli {

enum Exit { Done = 0, UnitFailed = 1, Differ = 1, BadUsage = 2, PortFailed = 3 };

struct Options {
  std::string command;
  std::vector<std::string> files;
  std::string port, output;
  bool eeprom = false, json = false, csv = false, yes = false, help = false, noBackup = false;
  int seconds = 5;
  std::map<std::string, std::string> values;  // the other options with a value: --plate, --db ...
  std::string value(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  }
};

// The options a command takes, and what it does.
struct CommandSpec {
  const char* name;
  const char* usage;  // the line after "dravo-cli"
  int files;          // how many file arguments
  std::vector<std::string> options;
  int (*run)(const Options&);
  int optionalFiles = 0;  // file arguments beyond FILES that may be given
};
const std::vector<CommandSpec>& commands();

// The device: --port, else MORVIN.INI in the working folder, else the default, as the window.
std::string portFor(const Options& options);

int ports(const Options& options);
int read(const Options& options);
int write(const Options& options);
int diag(const Options& options);
int live(const Options& options);
int show(const Options& options);
int diff(const Options& options);
int reset(const Options& options);
int clearErrors(const Options& options);
int vehicle(const Options& options);
// What a command did, kept under --vehicle PLATE in the history; the history failing is told
// on standard error and never fails the command.
void recordForVehicle(const Options& options, EventKind kind, const std::optional<RegisterImage>& image,
                      const std::optional<RegisterImage>& before = std::nullopt,
                      const std::string& detail = {});
int history(const Options& options);
int coach(const Options& options);

// One line to standard error: "dravo-cli: " and the text.
int fail(int code, const std::string& text);

}  // namespace dravo::cli
