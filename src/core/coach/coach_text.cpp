/*
 * Turns a CoachReport into display strings: table cells, proposal lines, a before-and-after
 * comparison, a one-line history entry and a section of the service report. The figures and
 * verdicts are taken as coachReport left them; only the wording and rounding happen here.
 * addDriveSummary builds on the other functions, joining titles and cells by index and then adding
 * findings, proposals and the comparison. Whatever is to appear among its findings, such as the
 * line from addEmulationFinding, has to be in the report before it is called.
 */
#include "core/coach/coach_text.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/coach/coach_guide.h"
#include "core/coach/coach_messages.h"

namespace dravo {

namespace {
// snprintf writes at most 31 characters and the closing zero, so a huge value is cut short instead
// of overrunning the buffer.
std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Gives a bare number, 0.41 as "41"; the percent sign comes from the column title or the message.
std::string percentOf(const RegionFigures& f, double part) { return fixed(f.share(part) * 100, 0); }

// There is no default branch, so a compiler can warn when a new Verdict lacks a word here. Healthy
// leaves the switch and shares the final return.
CoachMsg verdictWord(Verdict v) {
  switch (v) {
    case Verdict::TooLittleData: return CoachMsg::VerdictTooLittle;
    case Verdict::HeldAtMax: return CoachMsg::VerdictAtMax;
    case Verdict::HeldAtMin: return CoachMsg::VerdictAtMin;
    case Verdict::LimitsUpsideDown: return CoachMsg::VerdictUpsideDown;
    case Verdict::Healthy: break;
  }
  return CoachMsg::VerdictHealthy;
}
}  // namespace

// An empty title between two bars is kept, so the titles after it hold their index.
std::vector<std::string> coachColumnTitles() {
  std::vector<std::string> titles;
  std::stringstream columns(message(CoachMsg::Columns));
  for (std::string column; std::getline(columns, column, '|');) titles.push_back(column);
  return titles;
}

// The order of the cells has to match the titles in CoachMsg::Columns, and the verdict has to stay
// last, since addDriveSummary reads it with back().
std::vector<std::string> coachRegionCells(const CoachReport& r, LoadRegion region) {
  const auto i = static_cast<std::size_t>(region) & 3;
  const RegionFigures& f = r.regions[i];
  return {loadRegionCaption(region),
          fixed(f.seconds, 1),
          fixed(f.cleanSeconds, 1),
          std::to_string(f.visits),
          percentOf(f, f.richSeconds),
          percentOf(f, f.leanSeconds),
          fixed(f.crossingsPerSecond(), 2),
          fixed(f.longestWithoutCrossing, 1),
          std::to_string(f.minPosition) + "/" + std::to_string(f.medianPosition) + "/" +
              std::to_string(f.maxPosition),
          percentOf(f, f.atMaxSeconds),
          percentOf(f, f.atMinSeconds),
          message(verdictWord(r.verdicts[i]))};
}

std::string coachSuggestionText(const CoachSuggestion& s) {
  return message(CoachMsg::SuggestionLine,
                 {s.name, s.caption, std::to_string(s.from), std::to_string(s.to), s.why});
}

void addEmulationFinding(CoachReport& report, std::span<const std::string, EmulationCodeCount> names) {
  std::string codes;
  for (int code : report.emulationCodes) {
    // The code indexes names, which has exactly EmulationCodeCount entries, so a code outside that
    // range is skipped.
    if (code < 0 || code >= EmulationCodeCount) continue;
    const EmulationOutcome outcome = judgeEmulationCode(static_cast<std::uint8_t>(code));
    codes += (codes.empty() ? "" : ", ") + outcome.hex + " " + names[static_cast<std::size_t>(code)];
  }
  if (!codes.empty()) report.findings.push_back(message(CoachMsg::EmulationCodes, {codes}));
}

std::vector<std::string> beforeAfterLines(const CoachReport& report) {
  if (!report.before) return {};
  std::vector<std::string> lines;
  for (int r = 0; r < LoadRegionCount; ++r) {
    const RegionFigures& was = (*report.before)[static_cast<std::size_t>(r)];
    const RegionFigures& is = report.regions[static_cast<std::size_t>(r)];
    // Both drives need 5 clean seconds in the region: with 40 s before and 3 s since, the region
    // gets no line.
    if (was.cleanSeconds < coach::MinRegionSeconds || is.cleanSeconds < coach::MinRegionSeconds) continue;
    const auto atALimit = [](const RegionFigures& f) {
      return percentOf(f, f.atMaxSeconds + f.atMinSeconds);
    };
    lines.push_back(message(CoachMsg::BeforeAfterLine,
                            {loadRegionCaption(static_cast<LoadRegion>(r)), percentOf(was, was.richSeconds),
                             percentOf(is, is.richSeconds), percentOf(was, was.leanSeconds),
                             percentOf(is, is.leanSeconds), fixed(was.crossingsPerSecond(), 2),
                             fixed(is.crossingsPerSecond(), 2), atALimit(was), atALimit(is)}));
  }
  // The title goes in last, so that a comparison without lines stays empty and does not become a
  // lone heading.
  if (!lines.empty()) lines.insert(lines.begin(), message(CoachMsg::BeforeAfterTitle));
  return lines;
}

// Regions come first and proposals after them, parted by "; ". The text is empty when no region
// has enough clean time and nothing is proposed.
std::string driveEventDetail(const CoachReport& report) {
  std::string detail;
  const auto add = [&](const std::string& part) { detail += (detail.empty() ? "" : "; ") + part; };
  for (int r = 0; r < LoadRegionCount; ++r) {
    const RegionFigures& f = report.regions[static_cast<std::size_t>(r)];
    if (f.cleanSeconds < coach::MinRegionSeconds) continue;
    add(message(CoachMsg::DriveEventRegion,
                {loadRegionCaption(static_cast<LoadRegion>(r)), fixed(f.cleanSeconds, 0),
                 message(verdictWord(report.verdicts[static_cast<std::size_t>(r)])),
                 percentOf(f, f.richSeconds), percentOf(f, f.leanSeconds), fixed(f.crossingsPerSecond(), 2),
                 percentOf(f, f.atMaxSeconds + f.atMinSeconds)}));
  }
  for (const CoachSuggestion& s : report.suggestions)
    add(s.name + " " + std::to_string(s.from) + " → " + std::to_string(s.to));
  return detail;
}

void addDriveSummary(ServiceReport& report, const CoachReport& drive) {
  // Limits upside down count as something to report even in a region hardly driven, because
  // verdictOf checks them before it looks at the time.
  if (std::all_of(drive.verdicts.begin(), drive.verdicts.end(),
                  [](Verdict v) { return v == Verdict::TooLittleData; }))
    return;
  ReportSection section{message(CoachMsg::Title), {}, {}};
  const std::vector<std::string> titles = coachColumnTitles();
  for (int i = 0; i < LoadRegionCount; ++i) {
    const std::vector<std::string> cells = coachRegionCells(drive, static_cast<LoadRegion>(i));
    std::string line = cells[0] + ": " + cells.back();
    // Picks seconds, clean seconds, crossings per second and the min/med/max position; the caption
    // and verdict already open the line.
    for (std::size_t c : {1u, 2u, 6u, 8u}) line += ", " + titles[c] + " " + cells[c];
    section.plain.push_back(line);
  }
  const std::string judged = judgedRegions(drive);
  section.plain.push_back(judged.empty() ? message(CoachMsg::NoRegionJudged)
                                         : message(CoachMsg::JudgedRegions, {judged}));
  for (const std::string& f : drive.findings) section.plain.push_back(f);
  for (const CoachSuggestion& s : drive.suggestions) section.plain.push_back(coachSuggestionText(s));
  for (std::string& line : beforeAfterLines(drive)) section.plain.push_back(std::move(line));
  report.changes.push_back(section);
}

}  // namespace dravo
