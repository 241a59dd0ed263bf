// dravo-cli coach: what a recorded drive says about each load region, and which limit to change.
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "cli/cli_files.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "core/coach/coach_text.h"
#include "core/coach/drive_coach.h"
#include "core/live/datalog.h"
#include "core/live/log_messages.h"
#include "core/settings/settings.h"
#include "core/settings/settings_messages.h"
#include "core/settings/system_errors.h"
#include "qt/coach_json.h"

namespace dravo::cli {

namespace {
// Columns as wide as their widest cell, counted in characters, not bytes.
void printTable(const std::vector<std::vector<std::string>>& rows) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are skipped: "Použít"
  // takes 8 bytes but counts as 6. Padding by bytes would shift the columns after such a word.
  const auto width = [](const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  // The first row sets the number of columns, so there must be one, and no later row may be
  // longer.
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], width(row[c]));
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c)
      line += (c ? "  " : "") + row[c] + std::string(widths[c] - width(row[c]), ' ');
    // Padding after the last cell is cut off. For a line of spaces alone find_last_not_of gives
    // npos, and npos + 1 wraps to 0, which leaves an empty line.
    std::printf("%s\n", line.substr(0, line.find_last_not_of(' ') + 1).c_str());
  }
}

void printReport(const CoachReport& r) {
  // The titles go in as the first row, so they take part in the column widths like any other cell.
  std::vector<std::vector<std::string>> rows{coachColumnTitles()};
  for (int i = 0; i < LoadRegionCount; ++i) rows.push_back(coachRegionCells(r, static_cast<LoadRegion>(i)));
  printTable(rows);
  for (const std::string& f : r.findings) std::printf("%s\n", f.c_str());
  for (const CoachSuggestion& s : r.suggestions) std::printf("%s\n", coachSuggestionText(s).c_str());
}

// Lines of IN to TAKE, one at a time, until it says stop; read in pieces, so that neither a
// long recording nor a line without end is held whole.
void eachLine(std::istream& in, DatalogReader& reader, const std::function<void(const DatalogRow&)>& row) {
  std::string line;
  std::optional<DatalogRow> taken;
  for (int c; (c = in.get()) != EOF;) {
    if (c != '\n') {
      if (line.size() == DatalogReader::LongestLine) return reader.tooLong();
      line.push_back(static_cast<char>(c));
      continue;
    }
    const bool good = reader.take(line, taken);
    if (taken) row(*taken);
    if (!good) return;
    line.clear();
  }
  if (!line.empty() && reader.take(line, taken) && taken) row(*taken);
}

// The recording's rows into DRIVE as they are read; false (told) when the file is not a
// recording of a drive. Only a regular file is read: a pipe or a device may never end.
bool readRecording(const std::string& path, DriveCoach& drive) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return fail(BadUsage, message(CliMsg::CannotReadRecording,
                                  {path, ec ? systemErrorText(ec.value())
                                            : message(SettingsMsg::FileNotRegular, {path})})),
           false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(BadUsage, message(CliMsg::CannotReadRecording, {path, systemErrorText(errno)})), false;
  DatalogReader reader;
  std::size_t rows = 0;
  eachLine(in, reader, [&](const DatalogRow& row) { drive.addRecorded(reader.read().images, row), ++rows; });
  const DatalogRead& log = reader.read();
  // Damaged before anything could be judged: where, not "not a recording".
  if (log.badLine > 0 && (rows == 0 || log.images.empty()))
    return fail(BadUsage,
                message(CliMsg::RecordingDamaged, {path, std::to_string(log.badLine), log.problem})),
           false;
  if (rows == 0 || log.images.empty()) return fail(BadUsage, message(CliMsg::NotARecording, {path})), false;
  if (log.badLine > 0)
    fail(Done, message(LogMsg::PlaybackDamaged, {path, std::to_string(log.badLine), log.problem}));
  return true;
}
}  // namespace

int coach(const Options& options) {
  // Each row by the image it was recorded with; the last drive long enough to be judged.
  DriveCoach drive;
  if (!readRecording(options.files[0], drive)) return BadUsage;
  const Settings settings = loadSettings(std::filesystem::current_path().string()).settings;
  CoachReport report =
      drive.lastJudged(settings.RegisterNames).value_or(drive.report(settings.RegisterNames));
  addEmulationFinding(report, settings.EmulationNames);
  if (options.json)
    std::printf("%s", QJsonDocument(coachJson(report)).toJson(QJsonDocument::Indented).constData());
  else
    printReport(report);
  return Done;
}

}  // namespace dravo::cli
