/*
 * Turns a finished coach report into one JSON object. coachJson walks the regions by index,
 * pairing each one's figures with the verdict at the same index, then copies the lists in their
 * order. Nothing is kept between calls.
 */
#include "qt/coach_json.h"

#include <QJsonArray>
#include <cmath>

namespace dravo {

namespace {
// Indexed like the report's regions and verdicts, so the order must match theirs; a missing name
// would still compile and leave a null pointer.
const char* const kRegions[LoadRegionCount] = {"idle", "smallLoad", "largeLoad", "maximum"};

// Three decimals, halves away from zero: 0.12345 becomes 123.45, then 123, then 0.123.
double rounded(double value) { return std::round(value * 1000) / 1000; }

// Shares and times are rounded here, while visits and positions go out as they are.
QJsonObject regionJson(const RegionFigures& f, Verdict verdict) {
  return {
      {"seconds", rounded(f.seconds)},
      {"cleanSeconds", rounded(f.cleanSeconds)},
      {"visits", f.visits},
      {"richShare", rounded(f.share(f.richSeconds))},
      {"leanShare", rounded(f.share(f.leanSeconds))},
      {"crossingsPerSecond", rounded(f.crossingsPerSecond())},
      {"longestWithoutCrossing", rounded(f.longestWithoutCrossing)},
      {"position", QJsonObject{{"min", f.minPosition}, {"median", f.medianPosition}, {"max", f.maxPosition}}},
      {"atMaxShare", rounded(f.share(f.atMaxSeconds))},
      {"atMinShare", rounded(f.share(f.atMinSeconds))},
      {"verdict", QLatin1String(verdictName(verdict))}};
}

QJsonObject suggestionJson(const CoachSuggestion& s) {
  return {{"register", s.registerNumber},
          {"name", QString::fromStdString(s.name)},
          {"caption", QString::fromStdString(s.caption)},
          {"from", s.from},
          {"to", s.to},
          {"why", QString::fromStdString(s.why)}};
}
}  // namespace

const char* verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::TooLittleData: return "tooLittleData";
    case Verdict::Healthy: return "healthy";
    case Verdict::HeldAtMax: return "heldAtMax";
    case Verdict::HeldAtMin: return "heldAtMin";
    case Verdict::LimitsUpsideDown: return "limitsUpsideDown";
  }
  // Reached only by a value outside the cases above; without a default label, compilers can warn
  // of an unhandled verdict.
  return "healthy";
}

QJsonObject coachJson(const CoachReport& report) {
  QJsonObject regions;
  for (std::size_t i = 0; i < LoadRegionCount; ++i)
    regions[QLatin1String(kRegions[i])] = regionJson(report.regions[i], report.verdicts[i]);
  // Empty lists still appear, as empty arrays.
  QJsonArray findings, suggestions, codes;
  for (const std::string& f : report.findings) findings.append(QString::fromStdString(f));
  for (const CoachSuggestion& s : report.suggestions) suggestions.append(suggestionJson(s));
  for (int code : report.emulationCodes) codes.append(code);
  return {{"seconds", rounded(report.seconds)},
          {"regions", regions},
          {"findings", findings},
          {"suggestions", suggestions},
          {"emulationCodes", codes}};
}

}  // namespace dravo
