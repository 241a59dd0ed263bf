#include "core/coach/coach_rules.h"

#include <algorithm>
#include <cmath>

#include "core/coach/coach_messages.h"
#include "core/registers/register_names.h"
#include "core/settings/plurals.h"

namespace dravo {

namespace {
std::string percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))); }
std::string wholeSeconds(double s) { return std::to_string(static_cast<int>(std::lround(s))); }

// The longer the stepper was held, the further the limit moves: half the region's window
// times the share held, between MinStep and MaxStep.
int stepFor(const RegionFigures& f, int window, double held) {
  // A window of 80 held half the time gives 80 * 0.5 / 2 = 20. The floor of 10 keeps narrow or
  // crossed limits from giving a zero or negative step: 10 * 0.5 / 2 rounds to 3.
  const int step = static_cast<int>(std::lround(std::max(window, 10) * f.share(held) / 2));
  return std::clamp(step, coach::MinStep, coach::MaxStep);
}

// What a region too briefly driven lacks: clean seconds, or clean frames (frames far apart).
std::string tooLittle(LoadRegion region, const RegionFigures& f) {
  if (f.cleanSeconds >= coach::MinRegionSeconds)
    return message(CoachMsg::TooFewFrames, {loadRegionCaption(region), std::to_string(f.cleanFrames),
                                            std::to_string(coach::MinRegionFrames)});
  return message(CoachMsg::TooLittle, {loadRegionCaption(region), wholeSeconds(f.cleanSeconds),
                                       wholeSeconds(coach::MinRegionSeconds)});
}

Verdict verdictOf(const RegionFigures& f, int min, int max) {
  if (min > max) return Verdict::LimitsUpsideDown;
  if (f.cleanSeconds < coach::MinRegionSeconds || f.cleanFrames < coach::MinRegionFrames)
    return Verdict::TooLittleData;
  if (f.share(f.leanSeconds) >= coach::OneSidedShare && f.share(f.atMaxLeanSeconds) >= coach::HeldShare)
    return Verdict::HeldAtMax;
  if (f.share(f.richSeconds) >= coach::OneSidedShare && f.share(f.atMinRichSeconds) >= coach::HeldShare)
    return Verdict::HeldAtMin;
  return Verdict::Healthy;
}

// MAX goes up, MIN goes down: never beyond 0..255, never across the other limit.
CoachSuggestion widen(LoadRegion region, bool atMax, const RegionFigures& f, const CoachLimits& l,
                      const RegisterNames& names) {
  const auto r = static_cast<std::size_t>(region);
  const int max = l.max[r], min = l.min[r];
  CoachSuggestion s;
  s.registerNumber = atMax ? regionDorMax(region) : regionDorMin(region);
  s.name = std::string(regionSystemPrefix(region)) + (atMax ? "DorMax" : "DorMin");
  s.caption = registerScreenName(s.registerNumber, names);
  s.from = atMax ? max : min;
  const int step = stepFor(f, max - min, atMax ? f.atMaxLeanSeconds : f.atMinRichSeconds);
  s.to =
      atMax ? std::clamp(max + step, std::max(min, 0), 255) : std::clamp(min - step, 0, std::min(max, 255));
  s.why = message(atMax ? CoachMsg::HeldAtMax : CoachMsg::HeldAtMin,
                  {loadRegionCaption(region), percent(f.share(atMax ? f.atMaxSeconds : f.atMinSeconds)),
                   std::to_string(s.from), percent(f.share(atMax ? f.leanSeconds : f.richSeconds))});
  return s;
}

// A probe that answers the mixture switches often where it is driven. One that does not, while
// the stepper moves, or while it stands at a limit in two regions or more (a probe wired
// the wrong way, or the wrong probe type set, sends the unit the wrong way everywhere): the
// limits cannot be judged by it, and nothing is proposed.
void judgeProbe(const DriveFigures& drive, CoachReport& report) {
  const bool answers = std::any_of(report.regions.begin(), report.regions.end(), [](const RegionFigures& f) {
    return f.cleanSeconds >= coach::MinRegionSeconds && f.crossings >= coach::LiveProbeCrossings &&
           f.crossingsPerSecond() >= coach::LiveProbeRate;
  });
  if (answers) return;
  // Held rich at MIN: the probe reads rich, which a dead or stuck probe never does.
  const bool readsRich =
      std::find(report.verdicts.begin(), report.verdicts.end(), Verdict::HeldAtMin) != report.verdicts.end();
  const SilentStretch silent = drive.longestSilence();
  // Wired the wrong way (or the wrong type set), the unit runs the stepper to a limit in every
  // region it drives. Limits upside down are not limits to stand at.
  int atALimit = 0;
  for (std::size_t r = 0; r < report.regions.size(); ++r) {
    const RegionFigures& f = report.regions[r];
    atALimit += report.verdicts[r] != Verdict::LimitsUpsideDown &&
                f.cleanSeconds >= coach::MinRegionSeconds &&
                f.share(f.atMaxSeconds + f.atMinSeconds) >= coach::AtALimitShare;
  }
  if (atALimit >= 2)
    report.findings.push_back(message(CoachMsg::ProbeHeldEverywhere, {std::to_string(atALimit)}));
  else if (silent.seconds >= coach::SilentProbeSeconds && silent.positionSpan >= coach::MovingSteps &&
           !readsRich)
    report.findings.push_back(message(
        CoachMsg::ProbeSilent, {wholeSeconds(silent.seconds), counted(silent.positionSpan, Counted::Steps),
                                std::to_string(silent.regions)}));
  else
    return;
  report.suggestions.clear();
  report.probeSilent = true;
}
}  // namespace

const char* regionSystemPrefix(LoadRegion region) {
  static const char* const prefixes[LoadRegionCount] = {"Vol", "Maly", "Velky", "Max"};
  // The mask keeps the index within the four prefixes whatever value was cast to the enum.
  return prefixes[static_cast<std::size_t>(region) & 3];
}

CoachReport coachReport(const DriveFigures& drive, const RegisterNames& names) {
  CoachReport report;
  report.seconds = drive.seconds();
  report.emulationCodes = drive.emulationCodes();
  for (int i = 0; i < LoadRegionCount; ++i) {
    const auto region = static_cast<LoadRegion>(i);
    const RegionFigures f = drive.region(region);
    const int min = drive.limits().min[static_cast<std::size_t>(i)],
              max = drive.limits().max[static_cast<std::size_t>(i)];
    const Verdict v = verdictOf(f, min, max);
    report.regions[static_cast<std::size_t>(i)] = f;
    report.verdicts[static_cast<std::size_t>(i)] = v;
    if (v == Verdict::TooLittleData) report.findings.push_back(tooLittle(region, f));
    if (v == Verdict::LimitsUpsideDown)
      report.findings.push_back(message(
          CoachMsg::UpsideDown, {loadRegionCaption(region), std::to_string(min), std::to_string(max)}));
    if (v == Verdict::HeldAtMax || v == Verdict::HeldAtMin) {
      CoachSuggestion s = widen(region, v == Verdict::HeldAtMax, f, drive.limits(), names);
      if (s.to != s.from)
        report.suggestions.push_back(std::move(s));
      else  // 255 stays 255: the cause is not the limit
        report.findings.push_back(
            message(CoachMsg::LimitAtEnd, {loadRegionCaption(region), s.name, std::to_string(s.from)}));
    }
  }
  judgeProbe(drive, report);
  return report;
}

}  // namespace dravo
