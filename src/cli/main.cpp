// dravo-cli: the unit without the window, on the same core and serial adapter.
//   dravo-cli COMMAND [OPTIONS]; dravo-cli --help lists the commands.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "core/registers/register_rules.h"
#include "core/settings/settings_messages.h"
#include "history/database_thread.h"
#include "qt/qt_translations.h"

namespace dravo::cli {

namespace {
// The commands with the unit and its files.
std::vector<CommandSpec> unitCommands() {
  // Each entry gives the name, the usage text, how many files must be named, the options it
  // accepts and the function to run. An option left out of an entry's list is refused for that
  // command, so ports, show and diff take none besides --help. kHelps follows this order by index:
  // a command added or moved here needs the same change there.
  return {
      {"ports", "ports", 0, {}, &ports},
      {"read",
       "read [--port P] [-o FILE.cfg] [--vehicle PLATE]",
       0,
       {"--port", "-o", "--vehicle", "--db"},
       &read},
      {"write",
       "write FILE.cfg [--port P] [--eeprom] [--no-backup] [--vehicle PLATE]",
       1,
       {"--port", "--eeprom", "--no-backup", "--vehicle", "--db"},
       &write},
      {"diag",
       "diag [--port P] [--json] [--vehicle PLATE]",
       0,
       {"--port", "--json", "--vehicle", "--db"},
       &diag},
      {"live",
       "live [--port P] [--seconds N] [--csv] [--vehicle PLATE]",
       0,
       {"--port", "--seconds", "--csv", "--vehicle", "--db"},
       &live},
      {"show", "show FILE.cfg", 1, {}, &show},
      {"diff", "diff A.cfg B.cfg", 2, {}, &diff},
      {"coach", "coach FILE.csv [--json]", 1, {"--json"}, &coach},
      {"reset",
       "reset [--port P] --yes [--no-backup] [--vehicle PLATE]",
       0,
       {"--port", "--yes", "--no-backup", "--vehicle", "--db"},
       &reset},
      {"clear-errors",
       "clear-errors [--port P] [--vehicle PLATE]",
       0,
       {"--port", "--vehicle", "--db"},
       &clearErrors},
  };
}

// The vehicles' history.
std::vector<CommandSpec> historyCommands() {
  // The last number is how many more plain arguments may follow the required one, and subcommand
  // words count among them. In "history export PLATE --csv FILE", --csv is a bare flag for parse,
  // so export, PLATE and FILE are three plain arguments: 1 required + 2 optional.
  return {
      {"vehicle",
       "vehicle add --plate P [--vin V] [--make M] [--model M] [--engine E] [--year Y] [--customer NAME] "
       "[--phone T] [--note TEXT] | vehicle list [--json] | vehicle show PLATE [--json] | vehicle forget "
       "PLATE "
       "[--db URL]",
       1,
       {"--plate", "--vin", "--make", "--model", "--engine", "--year", "--customer", "--phone", "--note",
        "--json", "--db"},
       &vehicle,
       1},
      {"history",
       "history PLATE [--json] [--since DATE] [--db URL] | history export PLATE --csv FILE [--db URL]",
       1,
       {"--json", "--since", "--db", "--csv"},
       &history,
       2},
  };
}
}  // namespace

// Built on the first call and kept for the whole run. printHelp picks out a single command by its
// address, so callers must hold references into this one vector, not copies of its entries.
const std::vector<CommandSpec>& commands() {
  static const std::vector<CommandSpec> all = [] {
    std::vector<CommandSpec> each = unitCommands();
    for (CommandSpec& c : historyCommands()) each.push_back(std::move(c));
    return each;
  }();
  return all;
}

namespace {
// Read by position in commands(): the ten unit commands, then vehicle and history. An entry
// missing or out of place would put the wrong help under a command.
const CliMsg kHelps[] = {CliMsg::HelpPorts,       CliMsg::HelpRead,    CliMsg::HelpWrite,
                         CliMsg::HelpDiag,        CliMsg::HelpLive,    CliMsg::HelpShow,
                         CliMsg::HelpDiff,        CliMsg::HelpCoach,   CliMsg::HelpReset,
                         CliMsg::HelpClearErrors, CliMsg::HelpVehicle, CliMsg::HelpHistory};

// Options whose value is kept by name.
const char* const kValueOptions[] = {"--plate",    "--vin",   "--make", "--model", "--engine", "--year",
                                     "--customer", "--phone", "--note", "--db",    "--since",  "--vehicle"};

// The stream also decides the exit code: help that was asked for goes to stdout and ends with
// Done, help shown because the command was missing goes to stderr and ends with BadUsage.
int printHelp(const CommandSpec* only, std::FILE* to = stdout) {
  std::string list;
  for (std::size_t i = 0; i < commands().size(); ++i) {
    const CommandSpec& c = commands()[i];
    if (only && only != &c) continue;
    list += "  dravo-cli " + std::string(c.usage) + "\n      " + message(kHelps[i]) + "\n";
  }
  // One command's entry is printed bare; the full list is set into the general help text.
  std::fputs(only ? list.c_str() : message(CliMsg::Help, {list}).c_str(), to);
  return to == stdout ? Done : BadUsage;
}

// An option with a value takes the next argument, or the part after "=".
bool takeValue(const std::string& arg, const std::string& name, int& i, int argc, char** argv,
               std::string& value) {
  // For --port=X the text after the "=" is the value, and i stays where it is. The "=" in the
  // prefix keeps an option from matching a longer one that begins alike.
  if (arg.rfind(name + "=", 0) == 0) return value = arg.substr(name.size() + 1), true;
  if (arg != name) return false;
  // The next argument is taken whatever it looks like, even with a leading dash. Since i is the
  // caller's loop index, moving it on keeps parse from reading the value again as a file or
  // option.
  if (i + 1 >= argc) throw std::runtime_error(message(CliMsg::MissingValue, {name}));
  value = argv[++i];
  return true;
}

void takeOption(const CommandSpec& spec, const std::string& arg, int& i, int argc, char** argv, Options& o) {
  const std::string name = arg.substr(0, arg.find('='));
  // Checked before any value is taken, so an option that belongs to another command is refused
  // here, though the code below would know it.
  const bool allowed = std::find(spec.options.begin(), spec.options.end(), name) != spec.options.end();
  std::string seconds;
  if (!allowed) throw std::runtime_error(message(CliMsg::UnknownOption, {spec.name, arg}));
  if (takeValue(arg, "--port", i, argc, argv, o.port) || takeValue(arg, "-o", i, argc, argv, o.output))
    return;
  // A repeated option overwrites its earlier value: the last one counts.
  for (const char* name : kValueOptions)
    if (std::string value; takeValue(arg, name, i, argc, argv, value)) return void(o.values[name] = value);
  if (takeValue(arg, "--seconds", i, argc, argv, seconds)) {
    // From one second to a whole day, 24 * 3600 = 86400; the bound also makes the cast to int
    // lossless.
    const auto n = parseWholeNumber(seconds);
    if (!n || *n < 1 || *n > 86400) throw std::runtime_error(message(CliMsg::BadSeconds, {seconds}));
    o.seconds = static_cast<int>(*n);
    return;
  }
  // Or-ing keeps the flags set by earlier arguments: after --eeprom --no-backup both are true.
  o.eeprom |= arg == "--eeprom";
  o.json |= arg == "--json";
  o.csv |= arg == "--csv";
  o.yes |= arg == "--yes";
  o.noBackup |= arg == "--no-backup";
}

Options parse(const CommandSpec& spec, int argc, char** argv) {
  Options o;
  o.command = spec.name;
  // Arguments 0 and 1 are the program and the command.
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h")
      o.help = true;
    else if (arg.size() > 1 && arg[0] == '-')
      takeOption(spec, arg, i, argc, argv, o);
    else
      o.files.push_back(arg);
  }
  // For history that is 1 + 2 = 3, so a fourth plain argument, files[3], is the one named in the
  // error. With --help the counts don't matter.
  const int most = spec.files + spec.optionalFiles;
  if (!o.help && static_cast<int>(o.files.size()) > most)
    throw std::runtime_error(
        message(CliMsg::StrayArgument, {spec.name, o.files[static_cast<std::size_t>(most)]}) + "\n" +
        message(CliMsg::UsageLine, {spec.usage}));
  if (!o.help && static_cast<int>(o.files.size()) < spec.files)
    throw std::runtime_error(message(CliMsg::FileCount, {spec.name, std::to_string(spec.files)}) + "\n" +
                             message(CliMsg::UsageLine, {spec.usage}));
  return o;
}
}  // namespace

// --lang X anywhere among the arguments (taken out of them), else the locale's language
// (LC_ALL, LC_MESSAGES, then LANG). Nothing, said, for an unknown --lang.
std::optional<Language> chosenLanguage(int argc, char** argv, std::vector<char*>& rest) {
  std::optional<std::string> given;
  // Starts at 0 so that the program's name stays first in rest. The last --lang wins; one at the
  // very end, with no value after it, stays in rest and is judged like any other argument.
  for (int i = 0; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--lang" && i + 1 < argc)
      given = argv[++i];
    else if (a.starts_with("--lang="))
      given = std::string(a.substr(7));
    else
      rest.push_back(argv[i]);
  }
  rest.push_back(nullptr);  // argv[argc] is null, as the C runtime's is
  if (given) {
    if (auto known = parseLanguage(*given)) return known;
    fail(BadUsage, message(SettingsMsg::LanguageUnknown, {*given}));
    return std::nullopt;
  }
  // The first variable that is set and not empty decides alone; the later ones are not looked at.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return languageOfLocale(value);
  return Language::Source;
}

int run(int argc, char** argv) {
  if (argc < 2) return printHelp(nullptr, stderr);  // a script that forgot the command
  const std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") return printHelp(nullptr);
  if (command == "--version") return std::printf("dravo-cli %s\n", DRAVO_VERSION), Done;
  for (const CommandSpec& spec : commands()) {
    if (command != spec.name) continue;
    // Covers the command's own run as well as parse: a std::runtime_error out of either is printed
    // and ends with BadUsage.
    try {
      const Options options = parse(spec, argc, argv);
      return options.help ? printHelp(&spec) : spec.run(options);
    } catch (const std::runtime_error& e) {
      return fail(BadUsage, e.what());
    }
  }
  return fail(BadUsage, message(CliMsg::UnknownCommand, {command}));
}

}  // namespace dravo::cli

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the serial port's events need an application object
  QCoreApplication::setApplicationName(QStringLiteral("dravo-cli"));
  std::vector<char*> args;
  const auto language = dravo::cli::chosenLanguage(argc, argv, args);
  if (!language) return dravo::cli::BadUsage;
  // Before run, so that the help and the commands' messages come out in the chosen language.
  dravo::installLanguage(app, *language);
  // The closing null pointer is in args but is not an argument, hence the - 1.
  const int code = dravo::cli::run(static_cast<int>(args.size()) - 1, args.data());
  // A database that stopped answering holds a thread still: what it had to write is in the
  // outbox, and the command ends without waiting for it.
  if (dravo::DatabaseThread::leftBehind() > 0) {
    // _Exit runs no destructors or exit handlers and need not flush the streams, so output still
    // buffered could be lost without this.
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}
