// Commands that show what the unit says: the diagnostic block and the live values.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cli/cli_files.h"
#include "cli/cli_link.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "core/diagnostics/service_report.h"
#include "core/link/connection_monitor.h"
#include "core/live/datalog.h"
#include "core/registers/bits.h"
#include "core/settings/plurals.h"
#include "core/settings/settings.h"
#include "qt/diagnostics_json.h"

namespace dravo::cli {

// The default poll interval given at the definition in unit_commands.cpp cannot be seen here, so
// the calls in this file must pass one: 0 in diag, the configured interval in live.
int openLink(CliLink& link, const Options& options, int pollIntervalMs);
int unitFailed(const Options& options, CliLink& link);

namespace {
void printDiagnostics(const DiagnosticTexts& d) {
  for (const ReportLine& l : diagnosticLines(d, d.mileage))
    std::printf("%s: %s\n", l.label.c_str(), l.value.c_str());
  for (const auto& [region, rich, lean] : errorRows(d))
    std::printf("%s\n", message(CliMsg::ErrorCounters, {region, rich, lean}).c_str());
}

// Local wall time with milliseconds; the text carries no UTC offset.
std::string nowIso() { return QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString(); }
}  // namespace

int diag(const Options& options) {
  CliLink link;
  if (const int code = openLink(link, options, 0)) return code;
  link.engine().readDiagnostics();
  if (!link.waitFor([&] { return link.diagnostics.has_value(); })) return unitFailed(options, link);
  const DiagnosticTexts d = decodeDiagnosticBlock(*link.diagnostics);
  const QByteArray json = QJsonDocument(diagnosticJson(d)).toJson(QJsonDocument::Compact);
  // The reading goes into the vehicle's history before anything is printed, and as compact JSON
  // whether or not --json was given.
  recordForVehicle(options, EventKind::Diagnostics, std::nullopt, std::nullopt, json.toStdString());
  if (options.json)
    std::printf("%s", QJsonDocument(diagnosticJson(d)).toJson(QJsonDocument::Indented).constData());
  else
    printDiagnostics(d);
  return Done;
}

namespace {
// One live frame as a line: the datalog's columns, or readable text.
std::string liveLine(const LiveFrame& frame, std::int64_t ms, const RegisterBlock& image, bool rising,
                     bool csv) {
  // The row is built for the readable form too, because its milliseconds and load region come from
  // there. The last argument says that no emulation test is running.
  const DatalogRow row = datalogRowOf(frame, ms, nowIso(), image, rising, false);
  if (csv) return datalogRowLine(row);
  const LiveReadings r = decodeLiveFrame(frame);
  return std::to_string(row.ms) + "\tlambda " + voltageText(r.lambda) + "\tTPS " + voltageText(r.tps) +
         "\tpoloha " + std::to_string(r.position) + "\t" + regionName(row.region) + "\n";
}

// The settings are looked up in the current directory, so the rate can depend on where the command
// is started. Zero or a negative value falls back to 250 ms.
int pollInterval() {
  const int setting = loadSettings(std::filesystem::current_path().string()).settings.pollInterval;
  return setting > 0 ? setting : 250;
}
}  // namespace

// The register block first (the load region needs its thresholds), then a line per frame,
// until the time is up or the unit falls silent as the window judges it: no frame for a
// second, or for three polls if that is longer.
int live(const Options& options) {
  const int interval = pollInterval();
  const std::int64_t silentAfter = std::max<std::int64_t>(ConnectionMonitor::StaleAfterMs, 3LL * interval);
  CliLink link;
  if (const int code = openLink(link, options, interval)) return code;
  link.engine().readRegisters();
  if (!link.waitFor([&] { return link.registersRead; })) return unitFailed(options, link);
  recordForVehicle(options, EventKind::Read, imageOf(link.image()));
  const bool rising = TestBit(link.image()[reg::TPSST], 0);
  QElapsedTimer clock;
  int frames = 0;
  std::int64_t lastFrame = 0;
  std::optional<RegisterImage> imageWritten = imageOf(link.image());
  link.onLiveFrame = [&](const LiveFrame& frame) {
    lastFrame = clock.elapsed();
    // Another unit behind the cable, or settings that could not be read: the rows from here
    // are judged by what the unit holds now.
    const auto unit = link.engine().unitImageKnown() ? std::optional(imageOf(link.image())) : std::nullopt;
    if (options.csv && unit != imageWritten)
      std::fputs(datalogImageLine(imageWritten = unit, lastFrame).c_str(), stdout);
    std::fputs(liveLine(frame, lastFrame, link.image(), rising, options.csv).c_str(), stdout);
    std::fflush(stdout);
    ++frames;
  };
  if (options.csv)
    std::fputs(datalogHeaderText({DRAVO_VERSION, portFor(options), imageWritten}).c_str(), stdout);
  clock.start();
  const std::int64_t ms = options.seconds * 1000LL;
  const auto silent = [&] { return clock.elapsed() - lastFrame > silentAfter; };
  if (!link.waitFor([&] { return clock.elapsed() >= ms || silent(); }, ms + CliLink::GuardMs))
    return unitFailed(options, link);
  recordForVehicle(
      options, EventKind::Log, std::nullopt, std::nullopt,
      message(CliMsg::LiveKept, {counted(frames, Counted::Frames), std::to_string(clock.elapsed() / 1000)}));
  if (frames == 0) return fail(UnitFailed, portFor(options) + ": " + message(CliMsg::NoFrames));
  if (silent())
    return fail(UnitFailed,
                portFor(options) + ": " + message(CliMsg::UnitSilent, {std::to_string(silentAfter)}));
  return Done;
}

}  // namespace dravo::cli
