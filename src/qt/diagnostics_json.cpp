/*
 * Writes the unit's diagnostics as a JSON object and reads the error counters back out of such
 * text. Both directions share kRegions, so after a name there is changed, that region's counters
 * in JSON written earlier read as zero.
 */
#include "qt/diagnostics_json.h"

#include <QJsonDocument>

namespace dravo {

namespace {
const char* const kRegions[4] = {"idle", "smallLoad", "largeLoad", "maximum"};
}

QJsonObject diagnosticJson(const DiagnosticTexts& d) {
  QJsonObject errors;
  // The counters lie in pairs, rich first: region i takes entries 2i and 2i + 1, so largeLoad (i =
  // 2) reads 4 and 5. std::stoi throws on text with no leading number.
  for (std::size_t i = 0; i < 4; ++i)
    errors[QLatin1String(kRegions[i])] = QJsonObject{{"rich", std::stoi(d.errorCounters[2 * i])},
                                                     {"lean", std::stoi(d.errorCounters[2 * i + 1])}};
  auto s = [](const std::string& text) { return QString::fromStdString(text); };
  const std::string iso = lastServiceIso(d);
  return {{"version", d.version},
          {"model", d.model},
          {"productionYear", d.productionYear},
          {"totalRunningTime", s(d.PCelkem)},
          {"totalRunningMinutes", qint64(d.totalMinutes)},
          {"lpgRunningTime", s(d.PLPG)},
          {"lpgRunningMinutes", qint64(d.lpgMinutes)},
          {"mileage", qint64{d.mileage}},
          {"lastService", iso.empty() ? QJsonValue() : QJsonValue(s(iso))},
          {"lastServiceText", s(d.Servis)},
          {"serviceNumber", d.serviceNumber},
          {"errors", errors}};
}

std::optional<ErrorCounters> errorCountersOf(const std::string& json) {
  const QJsonObject errors = QJsonDocument::fromJson(QByteArray::fromStdString(json))
                                 .object()
                                 .value(QLatin1String("errors"))
                                 .toObject();
  // Text that is not valid JSON ends here too, since each step above yields an empty object in
  // place of an error.
  if (errors.isEmpty()) return std::nullopt;
  ErrorCounters counters{};
  for (std::size_t i = 0; i < 4; ++i) {
    const QJsonObject region = errors.value(QLatin1String(kRegions[i])).toObject();
    // A missing or non-numeric count becomes 0.
    counters[i] = {region.value(QLatin1String("rich")).toInt(), region.value(QLatin1String("lean")).toInt()};
  }
  return counters;
}

}  // namespace dravo
