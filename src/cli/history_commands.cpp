// The vehicles' history without the window: vehicles added, listed, shown and their customer
// forgotten; a vehicle's events. --db names the database; data/historie.sqlite by default.
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "core/history/history_messages.h"
#include "core/registers/register_rules.h"
#include "core/settings/system_errors.h"
#include "history/bench_history.h"
#include "history/history_store.h"

namespace dravo::cli {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

std::unique_ptr<HistoryStore> openStore(const Options& options, int& code) {
  std::string problem;
  const std::string given = options.value("--db");
  const auto where = given.empty()
                         ? std::optional(defaultHistory(std::filesystem::current_path().string() + "/data"))
                         : parseDatabaseLocation(given, problem);
  if (!where)
    return code = fail(BadUsage, message(HistoryMsg::BadLocation, {withoutPassword(given), problem})),
           nullptr;
  HistoryStore::Opened opened = HistoryStore::open(*where);
  if (!opened.notice.empty()) fail(Done, opened.notice);
  if (!opened.store) code = fail(UnitFailed, opened.problem);
  return std::move(opened.store);
}

QJsonObject vehicleJson(const Vehicle& v) {
  return {{"plate", q(v.plate)},       {"vin", q(v.vin)},       {"make", q(v.make)},
          {"model", q(v.model)},       {"engine", q(v.engine)}, {"year", v.year},
          {"customer", q(v.customer)}, {"phone", q(v.phone)},   {"note", q(v.note)},
          {"last_seen", q(v.lastSeen)}};
}

void printJson(const QJsonDocument& doc) {
  std::printf("%s", doc.toJson(QJsonDocument::Indented).constData());
}

// Control characters (an escape sequence in a name) are not printed to a terminal.
void printVehicle(const Vehicle& v) {
  std::printf("%-10s  %-17s  %s %s %s  %s  %s\n", shownText(v.plate).c_str(), shownText(v.vin).c_str(),
              shownText(v.make).c_str(), shownText(v.model).c_str(),
              v.year ? std::to_string(v.year).c_str() : "", shownText(v.customer).c_str(),
              shownText(v.phone).c_str());
}

int add(HistoryStore& store, const Options& o) {
  Vehicle v;
  v.plate = o.value("--plate"), v.vin = o.value("--vin"), v.make = o.value("--make"),
  v.model = o.value("--model");
  v.engine = o.value("--engine"), v.customer = o.value("--customer"), v.phone = o.value("--phone");
  v.note = o.value("--note");
  if (const std::string year = o.value("--year"); !year.empty()) {
    const auto y = parseWholeNumber(year);
    if (!y || *y < 1900 || *y > 2100) return fail(BadUsage, message(HistoryMsg::BadYear, {year}));
    v.year = static_cast<int>(*y);
  }
  const auto id = store.addVehicle(v);
  if (!id) return fail(store.inputRefused() ? BadUsage : UnitFailed, store.lastError());
  std::printf("%lld\n", static_cast<long long>(*id));
  return Done;
}

int list(HistoryStore& store, const Options& o) {
  const std::vector<Vehicle> all = store.vehicles();
  if (!store.lastError().empty())
    return fail(UnitFailed, message(HistoryMsg::NotWritten, {store.lastError()}));
  if (!o.json) {
    // Standard output stays empty for a script; the technician is told how to begin.
    if (all.empty()) fail(Done, message(CliMsg::NoVehiclesYet));
    for (const Vehicle& v : all) printVehicle(v);
    return Done;
  }
  QJsonArray array;
  for (const Vehicle& v : all) array.append(vehicleJson(v));
  printJson(QJsonDocument(array));
  return Done;
}

int showOrForget(HistoryStore& store, const Options& o, bool forget) {
  if (o.files.size() < 2) return fail(BadUsage, message(CliMsg::FileCount, {"vehicle " + o.files[0], "1"}));
  const std::string& plate = o.files[1];
  const auto v = store.vehicle(plate);
  if (!v) return fail(BadUsage, message(CliMsg::NoVehicle, {plate}));
  if (forget) return store.forgetCustomer(plate) ? Done : fail(UnitFailed, store.lastError());
  if (o.json)
    printJson(QJsonDocument(vehicleJson(*v)));
  else
    printVehicle(*v);
  return Done;
}

QJsonObject eventJson(const HistoryEvent& e) {
  QJsonObject o{{"time", q(e.time)}, {"kind", q(std::string(eventKindName(e.kind)))}};
  if (e.image) o.insert(QStringLiteral("image"), q(imageHex(*e.image)));
  if (e.before) o.insert(QStringLiteral("before"), q(imageHex(*e.before)));
  if (!e.detail.empty()) o.insert(QStringLiteral("detail"), q(e.detail));
  return o;
}

// The history's answer about the plate, waited for (the command's own work is done already),
// but not for ever: a server that does not answer counts as one that could not be asked.
HistoryReads::Named askForPlate(BenchHistory& history, const std::string& plate) {
  constexpr int AnswerWaitMs = 8000;  // beyond the connection's own time-out of 5 s
  struct Wait {
    QEventLoop loop;
    std::optional<HistoryReads::Named> answer;
  };
  const auto wait = std::make_shared<Wait>();  // a late answer finds it still there
  history.reads().vehicleNamed(plate, [wait](HistoryReads::Named found) {
    wait->answer = std::move(found);
    wait->loop.quit();
  });
  if (!wait->answer) {
    QTimer::singleShot(AnswerWaitMs, &wait->loop, &QEventLoop::quit);
    wait->loop.exec();
  }
  return wait->answer.value_or(HistoryReads::Named{});
}
}  // namespace

// Recorded as the window records: what the database cannot take now stays in the outbox
// beside the *.cfg files and is written first at the next start. A plate the history does
// not know is told and nothing is kept; one it could not be asked about goes with the
// records, for the vehicle of that plate. Passing notices are the window's alone.
void recordForVehicle(const Options& options, EventKind kind, const std::optional<RegisterImage>& image,
                      const std::optional<RegisterImage>& before, const std::string& detail) {
  const std::string plate = options.value("--vehicle");
  if (plate.empty()) return;
  BenchHistory history({[&options] { return portFor(options); }, [] { return std::string(); }});
  QObject::connect(&history, &BenchHistory::told, [](const QString& told, Telling how, int) {
    if (how != Telling::Notice) fail(Done, told.toStdString());
  });
  if (!history.open(options.value("--db"), std::filesystem::current_path().string() + "/data")) return;
  const HistoryReads::Named named = askForPlate(history, plate);
  if (named && !*named) return void(fail(Done, message(CliMsg::NoVehicle, {plate})));
  history.beginSession();
  if (named)
    history.choose(**named);
  else
    history.choose(plate);
  HistoryEvent event;
  event.kind = kind, event.image = image, event.before = before, event.detail = detail;
  history.record(std::move(event));
  history.close();
}

int vehicle(const Options& options) {
  int code = Done;
  const std::string& action = options.files[0];
  if (action != "add" && action != "list" && action != "show" && action != "forget")
    return fail(BadUsage, message(CliMsg::VehicleAction, {action}));
  const auto store = openStore(options, code);
  if (!store) return code;
  if (action == "add") return add(*store, options);
  if (action == "list") return list(*store, options);
  return showOrForget(*store, options, action == "forget");
}

namespace {
// The vehicle's events as CSV, one line each in time order, for a spreadsheet.
int exportCsv(HistoryStore& store, const Vehicle& v, const std::string& file) {
  std::string text = "time,kind,image,before,detail\n";
  for (const HistoryEvent& e : store.events(v.id))
    text += e.time + "," + std::string(eventKindName(e.kind)) + "," + (e.image ? imageHex(*e.image) : "") +
            "," + (e.before ? imageHex(*e.before) : "") + "," + csvField(e.detail) + "\n";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  errno = 0;
  bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  int err = errno;
  // A full disk is often said only when the buffer goes out, at closing.
  if (out && std::fclose(out) != 0 && written) written = false, err = errno;
  if (!written)
    return fail(UnitFailed, message(CliMsg::CsvCannotWrite, {file, systemErrorText(err ? err : EIO)}));
  return Done;
}
}  // namespace

int history(const Options& options) {
  const bool exporting = options.files[0] == "export";
  if (exporting ? options.files.size() != 3 || !options.csv : options.files.size() != 1)
    return fail(BadUsage, message(CliMsg::ExportUsage));
  int code = Done;
  const auto store = openStore(options, code);
  if (!store) return code;
  const std::string& plate = options.files[exporting ? 1 : 0];
  const auto v = store->vehicle(plate);
  if (!v) return fail(BadUsage, message(CliMsg::NoVehicle, {plate}));
  if (exporting) return exportCsv(*store, *v, options.files[2]);
  const std::vector<HistoryEvent> events = store->events(v->id, options.value("--since"));
  QJsonArray array;
  for (const HistoryEvent& e : events) {
    if (options.json)
      array.append(eventJson(e));
    else
      std::printf("%s  %-13s  %s\n", shownText(e.time).c_str(), std::string(eventKindName(e.kind)).c_str(),
                  shownText(e.detail).c_str());
  }
  if (options.json) printJson(QJsonDocument(array));
  return Done;
}

}  // namespace dravo::cli
