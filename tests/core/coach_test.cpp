/*
 * Synthetic drives are fed frame by frame to the coach, and its verdicts, suggested limits and
 * findings are compared with expected ones. Most coach tests describe a drive as stretches; judge
 * turns these into timed frames for DriveFigures and passes the figures to coachReport. The
 * DriveCoach tests go one layer up, where frames or recorded rows arrive together with the unit's
 * registers and a change of the right register starts a new drive. Time is a running millisecond
 * count that has to carry on across stretches, because durations come from the gaps between
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/coach/coach_guide.h"
#include "core/coach/coach_text.h"
#include "core/coach/drive_coach.h"

namespace dravo {
namespace {

// A drive made of stretches, 10 ms a frame (the line's full rate).
struct Stretch {
  // Handed to the figures as it stands: judge does not work it out from the throttle reading
  // below.
  LoadRegion region;
  double seconds;
  // Both are called with a frame number that starts at 0 in each stretch, so a ramp or a switching
  // pattern begins afresh when the next stretch does.
  std::function<int(int frame)> lambda, position;
  int frameMs = 10;
  int throttle = 0;  // the TPS reading, as it grows with the throttle
  // -1 stands for a frame without an emulation code; the figures do not collect it.
  int emulationCode = -1;
};

// With richAbove a reading over the threshold of 25 is rich and one under it is lean; false turns
// this round for an inverse probe. The arrays go by region number, with idle at 0, small load at 1
// and full throttle at 3.
CoachLimits limits(bool richAbove = true) {
  CoachLimits l;
  l.threshold = 25;
  l.richAbove = richAbove;
  // A suggestion moves a limit by 25, and the last pair sits closer than that to the ends of a
  // byte: 250 + 25 has to stop at 255, and 3 - 25 at 0.
  l.max = {120, 150, 190, 250};
  l.min = {60, 90, 120, 3};
  return l;
}
// Takes its limits by value, so each case changes a copy of its own. Nothing checks that min is
// below max, which the upside-down cases rely on.
CoachLimits withIdle(int min, int max, CoachLimits l = limits()) {
  l.min[0] = min, l.max[0] = max;
  return l;
}

// The one path from a described drive to a report. The figures get the same limits the case
// expects to be judged by.
CoachReport judge(const CoachLimits& l, const std::vector<Stretch>& drive) {
  DriveFigures figures(l);
  std::int64_t ms = 0;
  // ms runs on from stretch to stretch while frame starts again. A stretch of 1.8 s at 10 ms gives
  // 180 frames, and one of 110 s at 10000 ms gives just 11.
  for (const Stretch& s : drive)
    for (int frame = 0; frame < s.seconds * 1000 / s.frameMs; ++frame, ms += s.frameMs)
      figures.add({ms, s.throttle, s.lambda(frame), s.position(frame), s.region, s.emulationCode});
  // With default register names the suggestions carry names such as VolDorMax, which the expected
  // values below are written in.
  return coachReport(figures, RegisterNames{});
}

// A healthy probe: a crossing every half second.
int switching(int frame) { return (frame / 50) % 2 ? 40 : 10; }
// The value is captured by copy, since the returned function outlives this call.
std::function<int(int)> fixed(int value) {
  return [value](int) { return value; };
}
// The position climbs one step every 200 ms from 80 to 99 and drops back to 80 after four seconds,
// so it keeps moving without touching either idle limit.
int hunting(int frame) { return 80 + (frame / 20) % 20; }  // inside 60..120

// Copies the cycle end to end. Every copy restarts its frame numbers, so patterns within a cycle
// repeat exactly.
std::vector<Stretch> repeated(int times, const std::vector<Stretch>& cycle) {
  std::vector<Stretch> drive;
  for (int i = 0; i < times; ++i) drive.insert(drive.end(), cycle.begin(), cycle.end());
  return drive;
}

// One row of the rule table. The text in what is printed on failure, as all rows share the same
// expectations.
struct RuleCase {
  const char* what;
  CoachLimits limits;
  std::vector<Stretch> drive;
  // Compared whole and in order, so an empty list means that no suggestion at all may appear.
  std::vector<std::tuple<std::string, int, int>> suggestions;  // name, from, to
  // Only the idle region's verdict is checked. A drive spent at full throttle therefore expects
  // TooLittleData here, even when it yields a suggestion.
  Verdict idle;
};

// Each rule, and the cases at its edges.
std::vector<RuleCase> ruleCases() {
  // In the plain lean case the reading 10 is under 25 and the stepper stays at 120 for all 30 s,
  // so MAX goes from 120 to 145. In the third-of-the-time case 2000 of 3000 frames sit at 100 and
  // the last 1000 at 120, which is not enough to count as held. A verdict and a suggestion are
  // separate results: a silent probe can still read HeldAtMax while nothing is proposed.
  return {
      {"healthy", limits(), {{LoadRegion::Idle, 30, switching, hunting}}, {}, Verdict::Healthy},
      {"lean, held at MAX",
       limits(),
       {{LoadRegion::Idle, 30, fixed(10), fixed(120)}},
       {{"VolDorMax", 120, 145}},
       Verdict::HeldAtMax},
      {"MAX one step off still counts",
       limits(),
       {{LoadRegion::Idle, 30, fixed(10), fixed(119)}},
       {{"VolDorMax", 120, 145}},
       Verdict::HeldAtMax},
      {"held a third of the time: not held",
       limits(),
       {{LoadRegion::Idle, 30, fixed(10), [](int f) { return f < 2000 ? 100 : 120; }}},
       {},
       Verdict::Healthy},
      {"inverse probe: a low reading is rich, held at MIN",
       limits(false),
       {{LoadRegion::Idle, 30, fixed(10), fixed(60)}},
       {{"VolDorMin", 60, 35}},
       Verdict::HeldAtMin},
      {"never beyond 255",
       limits(),
       {{LoadRegion::Maximum, 30, fixed(10), fixed(250)}},
       {{"MaxDorMax", 250, 255}},
       Verdict::TooLittleData},
      {"never below 0",
       limits(false),
       {{LoadRegion::Maximum, 30, fixed(10), fixed(3)}},
       {{"MaxDorMin", 3, 0}},
       Verdict::TooLittleData},
      {"too little data",
       limits(),
       {{LoadRegion::Idle, 3, fixed(10), fixed(120)}},
       {},
       Verdict::TooLittleData},
      {"a silent probe: nothing proposed",
       limits(),
       {{LoadRegion::Idle, 15, fixed(10), fixed(120)},
        {LoadRegion::SmallLoad, 15, fixed(10), [](int f) { return 100 + f / 100; }}},
       {},
       Verdict::HeldAtMax},
      {"held at MAX, then driven on: the stepper's step at the region's change is not the probe",
       limits(),
       {{LoadRegion::Idle, 40, fixed(10), fixed(120)},
        {LoadRegion::SmallLoad, 20, switching, [](int f) { return 108 + (f / 20) % 10; }}},
       {{"VolDorMax", 120, 145}},
       Verdict::HeldAtMax},
      {"a probe dead at the lean floor in a long idle: the stepper runs to MAX, nothing proposed",
       limits(),
       {{LoadRegion::Idle, 60, fixed(10), [](int f) { return std::min(120, 80 + f / 25); }}},
       {},
       Verdict::HeldAtMax},
      {"MIN above MAX: said, nothing proposed",
       withIdle(130, 120),
       {{LoadRegion::Idle, 30, fixed(10), fixed(120)}},
       {},
       Verdict::LimitsUpsideDown},
      {"MAX at 255 already: no proposal that changes nothing",
       withIdle(60, 255),
       {{LoadRegion::Idle, 30, fixed(10), fixed(255)}},
       {},
       Verdict::HeldAtMax},
      // The frames left out: each drive would propose a change if they counted.
      {"engine braking: every lift-off's idle is the fuel cut, with the stepper run to MAX",
       limits(),
       repeated(6, {{LoadRegion::SmallLoad, 20, switching, hunting, 10, 100},
                    {LoadRegion::Idle, 6, fixed(10), fixed(120)}}),
       {},
       Verdict::TooLittleData},
      {"the enrichment after each fast opening: rich at the small load's MIN",
       limits(),
       repeated(8, {{LoadRegion::Idle, 10, switching, hunting},
                    {LoadRegion::SmallLoad, 1.8, fixed(40), fixed(90), 10, 100}}),
       {},
       Verdict::Healthy},
      {"a cold probe near the threshold for a minute, the stepper at MAX; then warm",
       limits(),
       {{LoadRegion::Idle, 60, [](int f) { return 22 + f % 2; },
         [](int f) { return std::min(120, 80 + f / 10); }},
        {LoadRegion::Idle, 20, switching, hunting}},
       {},
       Verdict::Healthy},
      {"the emulation test's frames: the unit's own signal, lean at MAX",
       limits(),
       {{LoadRegion::Idle, 10, switching, hunting}, {LoadRegion::Idle, 30, fixed(10), fixed(120), 10, 0, 5}},
       {},
       Verdict::Healthy},
      {"eleven frames ten seconds apart: too few frames, however many seconds",
       limits(),
       {{LoadRegion::Idle, 110, fixed(10), fixed(120), 10000}},
       {},
       Verdict::TooLittleData},
  };
}

// The checks do not stop the loop, so one run shows every failing row.
TEST(Coach, EachRuleFromTheDrive) {
  for (const RuleCase& c : ruleCases()) {
    const CoachReport r = judge(c.limits, c.drive);
    std::vector<std::tuple<std::string, int, int>> got;
    // Reduced to name, old value and new value; anything else a suggestion holds is not compared.
    for (const CoachSuggestion& s : r.suggestions) got.emplace_back(s.name, s.from, s.to);
    EXPECT_EQ(got, c.suggestions) << c.what;
    EXPECT_EQ(r.verdicts[0], c.idle) << c.what;
  }
}

// What cannot be proposed is said for what it is: limits upside down are not a probe fault,
// and a limit already at its end is not the cause.
TEST(Coach, WhatCannotBeProposedIsSaidForWhatItIs) {
  // Idle gets MIN 130 over MAX 100, and the next line gives small load MIN 140 over MAX 110, so
  // two regions are wrong at once.
  CoachLimits upsideDown = withIdle(130, 100);
  upsideDown.min[1] = 140, upsideDown.max[1] = 110;
  // Two minutes without a single crossing would otherwise look like a dead probe, so the drive
  // tempts the coach into the wrong explanation.
  const CoachReport both = judge(upsideDown, {{LoadRegion::Idle, 60, fixed(10), fixed(110)},
                                              {LoadRegion::SmallLoad, 60, fixed(10), fixed(120)}});
  EXPECT_FALSE(both.probeSilent);
  EXPECT_TRUE(both.suggestions.empty());
  // Counts the findings that contain the Czech word for upside down: one for each of the two
  // regions.
  EXPECT_EQ(std::count_if(both.findings.begin(), both.findings.end(),
                          [](const std::string& f) { return f.find("obráceně") != std::string::npos; }),
            2);
  // The advice to mend the limits comes before the usual count of seconds still to drive.
  EXPECT_EQ(guidedDrive(both)[0].advice, "nejprve opravte obrácené meze");
  // The five switching seconds give the probe some crossings, so it is not taken for silent. The
  // following 30 s then hold the stepper at a MAX that has no room left to rise.
  const CoachReport atEnd = judge(withIdle(60, 255), {{LoadRegion::Idle, 5, switching, hunting},
                                                      {LoadRegion::Idle, 30, fixed(10), fixed(255)}});
  ASSERT_TRUE(atEnd.suggestions.empty());
  EXPECT_TRUE(std::any_of(atEnd.findings.begin(), atEnd.findings.end(),
                          [](const std::string& f) { return f.find("je už na 255") != std::string::npos; }));
}

// The guided drive: a region is judged with 30 clean seconds; the others say what they need.
TEST(Coach, TheGuidedDriveSaysWhatEachRegionStillNeeds) {
  // Filled in by hand, without a drive: the guide is tested on clean seconds alone.
  CoachReport report;
  // The missing time is 30 less these values: 18 s for the second region and 30 s for the third.
  // The last lacks 0.5 s and is told 1 s, so the remainder is rounded up.
  const double clean[LoadRegionCount] = {40, 12, 0, 29.5};
  for (std::size_t r = 0; r < 4; ++r) report.regions[r].cleanSeconds = clean[r];
  const auto guide = guidedDrive(report);
  const std::string advice[LoadRegionCount] = {"vyhodnoceno", "jeďte s malým zatížením ještě 18 s",
                                               "zrychlete do velkého zatížení a držte ho ještě 30 s",
                                               "plný plyn ještě 1 s, kde je to bezpečné"};
  for (std::size_t r = 0; r < 4; ++r) {
    // 29.5 s is not yet enough: only the region with 40 s counts as judged.
    EXPECT_EQ(guide[r].judged, r == 0) << r;
    EXPECT_EQ(guide[r].advice, advice[r]) << r;
  }
  // With one judged region the text is just its caption, and once that region loses its seconds
  // the text is empty.
  EXPECT_EQ(judgedRegions(report), loadRegionCaption(LoadRegion::Idle));
  report.regions[0].cleanSeconds = 0;
  EXPECT_EQ(judgedRegions(report), "");
}

// Every figure of one region, worked out by hand from a short drive with a known number of probe
// crossings.
TEST(Coach, FiguresOfARegion) {
  DriveFigures figures(limits());
  std::int64_t ms = 0;
  // The frames run from 0 to 9990 ms, and ms is left at 10000. The position changes once, halfway,
  // and a single frame carries emulation code 7.
  for (int frame = 0; frame < 1000; ++frame, ms += 10)
    figures.add({ms, 0, switching(frame), frame < 500 ? 70 : 110, LoadRegion::Idle, frame == 600 ? 7 : -1});
  figures.add({ms + 10000, 0, 40, 110, LoadRegion::Idle});  // after a pause: half a second counted
  const RegionFigures idle = figures.region(LoadRegion::Idle);
  // 999 gaps of 10 ms make 9.99 s, and the capped pause adds 0.5 s.
  EXPECT_NEAR(idle.seconds, 10.5, 0.02);
  // The long pause does not split the stay in the region into two visits.
  EXPECT_EQ(idle.visits, 1);
  // 1000 frames in blocks of 50 give 20 blocks and so 19 changes between them. The frame after the
  // pause reads 40 like the block before it and adds none.
  EXPECT_EQ(idle.crossings, 19);
  EXPECT_NEAR(idle.crossingsPerSecond(), 19 / 10.5, 0.01);
  EXPECT_NEAR(idle.longestWithoutCrossing, 1.0, 0.02);  // the last half second and the pause
  EXPECT_EQ(idle.minPosition, 70);
  EXPECT_EQ(idle.maxPosition, 110);
  // Every reading is 10 or 40, clearly on one side of 25, so rich and lean time together fill the
  // whole.
  EXPECT_NEAR(idle.share(idle.richSeconds) + idle.share(idle.leanSeconds), 1.0, 0.01);
  // The 999 other frames with -1 leave no entry in the set.
  EXPECT_EQ(figures.emulationCodes(), std::set<int>{7});
  EXPECT_EQ(figures.region(LoadRegion::SmallLoad).visits, 0);
}

// The stepper moves one step a second, from 80 to 109, and stays inside the limits of both
// regions, yet the reading never leaves 10. No limit is to blame, so only the probe is left to
// report.
TEST(Coach, ASilentProbeIsSaid) {
  DriveFigures figures(limits());
  std::int64_t ms = 0;
  for (int frame = 0; frame < 3000; ++frame, ms += 10)
    figures.add({ms, 0, 10, 80 + frame / 100, frame < 1500 ? LoadRegion::Idle : LoadRegion::SmallLoad});
  const CoachReport r = coachReport(figures, RegisterNames{});
  EXPECT_TRUE(r.suggestions.empty());
  ASSERT_FALSE(r.findings.empty());
  // The finding about the probe comes last and gives the silent time summed over both regions, 15
  // s in each.
  EXPECT_NE(r.findings.back().find("30 s"), std::string::npos) << r.findings.back();
}

// The drive the window follows: frames judged against the unit's image, begun again when a
// register the coach reads changes, not when another one does.
TEST(DriveCoach, BeginsAgainWhenTheLimitsItJudgesByChange) {
  RegisterBlock unit;
  // MAX is 90, the position every frame below reports, so the stepper stands at its limit from the
  // start.
  unit[reg::HraNapLambda] = 25, unit[reg::VolDorMax] = 90, unit[reg::VolDorMin] = 60;
  // A reading of 20 is under the first threshold and counts as idle; 50 lies between 30 and 90 and
  // counts as small load.
  unit[reg::TPSVol] = 30, unit[reg::TPSMaly] = 90, unit[reg::TPSVelky] = 160;
  DriveCoach drive;
  EXPECT_TRUE(drive.empty());
  EXPECT_EQ(drive.report({}).verdicts[0], Verdict::TooLittleData);
  std::int64_t ms = 0;
  // ms is shared by all calls, so successive drives follow each other without a gap or a step back
  // in time.
  auto driveFor = [&](int frames, std::uint8_t tps) {
    for (int i = 0; i < frames; ++i, ms += 10)
      drive.liveFrame(ms, LiveFrame{0x02, tps, 10, 90, 0, 0x03}, unit, true, false);
  };
  driveFor(1000, 20);  // ten seconds at idle, lean, against MAX
  EXPECT_EQ(drive.report({}).verdicts[0], Verdict::HeldAtMax);
  driveFor(600, 50);  // six at small load: the thresholds put TPS 50 there
  EXPECT_NEAR(drive.report({}).regions[1].seconds, 6, 0.05);

  struct Case {
    const char* what;
    int registerNumber, value;
    bool beginsAgain;
  };
  // The order matters, since all cases share one unit and one drive and each written register
  // keeps its value. The first two extend the 16 s drive to 18 s, and each of the last three
  // starts a new one.
  for (const Case& c : {Case{"the unit's own status bits", reg::STAVJ, 0x40, false},
                        Case{"a speed register", reg::VolRychMax, 200, false},
                        Case{"the idle MAX", reg::VolDorMax, 105, true},
                        Case{"the lambda threshold", reg::HraNapLambda, 30, true},
                        Case{"a TPS threshold", reg::TPSMaly, 100, true}}) {
    const double before = drive.seconds();
    unit[c.registerNumber] = static_cast<std::uint8_t>(c.value);
    driveFor(100, 20);
    // 100 frames have 99 gaps between them, hence 0.99 s for a new drive. A drive that goes on
    // also counts the gap to its previous frame, hence a full second.
    EXPECT_NEAR(drive.seconds(), c.beginsAgain ? 0.99 : before + 1, 0.02) << c.what;
  }
  // The drive before the change is what the service report says until the new one is judged.
  ASSERT_TRUE(drive.lastJudged({}));
  // 10 s of idle, 6 s of small load and the two seconds of the first two cases.
  EXPECT_NEAR(drive.lastJudged({})->seconds, 18, 0.05);  // not the one-second drives between
  // Lengthens the drive begun by the last case to 700 frames, about 7 s. That is enough for it to
  // be judged and to replace the 18 s one.
  driveFor(600, 20);
  EXPECT_NEAR(drive.lastJudged({})->seconds, 6.98, 0.05);
  // What the change did: the drive before it beside the one since, region by region.
  const std::optional<CoachReport> since = drive.lastJudged({});
  // The report of the new drive carries the one it is compared with.
  ASSERT_TRUE(since && since->before);
  const std::vector<std::string> lines = beforeAfterLines(*since);
  ASSERT_EQ(lines.size(), 2u) << lines.size();  // the title and the idle: small load not driven since
  // Position 0 means the line starts with the region's caption.
  EXPECT_EQ(lines[1].find(loadRegionCaption(LoadRegion::Idle)), 0u) << lines[1];
  EXPECT_NE(lines[1].find(" → "), std::string::npos) << lines[1];
  // Clearing drops the kept earlier drive as well as the current one.
  drive.clear();
  EXPECT_FALSE(drive.lastJudged({}));
}

// A recording read back: rows from before the unit's image was known are not judged; an
// image line that changes what the coach reads begins the drive again, as live.
TEST(DriveCoach, ARecordingsRowsAreJudgedByTheImageTheyWereRecordedWith) {
  // The two images differ in the idle MAX alone, a register the coach reads, so the switch from a
  // to b has to begin a new drive.
  RegisterImage a{}, b{};
  a[reg::HraNapLambda] = b[reg::HraNapLambda] = 25;
  a[reg::VolDorMax] = 90, b[reg::VolDorMax] = 115;
  std::string text = datalogHeaderText({"0.1", "/dev/ttyUSB0", std::nullopt});
  std::int64_t ms = 0;
  // Every row has the same wall-clock text; only ms moves on, and the durations are taken from it.
  const auto stretch = [&](int frames) {
    for (int i = 0; i < frames; ++i, ms += 10)
      text += datalogRowLine({ms, "2026-12-15T23:21:10.123", 20, 10, 90, LoadRegion::Idle, -1});
  };
  stretch(800);
  text += datalogImageLine(a, ms);
  stretch(700);
  text += datalogImageLine(b, ms);
  stretch(600);
  const DatalogRead log = readDatalog(text);
  ASSERT_EQ(log.badLine, 0) << log.problem;
  DriveCoach drive;
  // Each row knows which of the images was in force when it was recorded, so the whole list is
  // passed along with it.
  for (const DatalogRow& row : log.rows) drive.addRecorded(log.images, row);
  EXPECT_NEAR(drive.seconds(), 6, 0.02);  // since the send
  ASSERT_TRUE(drive.lastJudged({}));
  EXPECT_NEAR(drive.lastJudged({})->seconds, 6, 0.02);
  DriveCoach beforeTheSend;
  // Stops after the 800 rows without an image and the 700 under a, before b comes into force. 700
  // frames make 6.99 s.
  for (std::size_t i = 0; i < 1500; ++i) beforeTheSend.addRecorded(log.images, log.rows[i]);
  EXPECT_NEAR(beforeTheSend.seconds(), 7, 0.02);  // not the eight seconds before the block
}

// The codes arrive as 10 and then 5, but the sentence lists them in ascending order, in two
// hexadecimal digits: 05 and 0A.
TEST(DriveCoach, EmulationCodesAreNamedAsAFinding) {
  DriveFigures figures(limits());
  figures.add({0, 0, 10, 80, LoadRegion::Idle, 10});
  figures.add({10, 0, 10, 80, LoadRegion::Idle, 5});
  CoachReport report = coachReport(figures, RegisterNames{});
  std::array<std::string, EmulationCodeCount> names;
  names[5] = "Emulace v pořádku", names[10] = "Sonda nereaguje";
  // The report already has findings of its own, so the new one is counted from here.
  const std::size_t said = report.findings.size();
  addEmulationFinding(report, names);
  ASSERT_EQ(report.findings.size(), said + 1);
  EXPECT_EQ(report.findings.back(), "Test emulace během jízdy: 05 Emulace v pořádku, 0A Sonda nereaguje.");

  // An empty drive gives as many findings as the two-frame one, so said serves as the baseline
  // here too.
  CoachReport quiet = coachReport(DriveFigures(limits()), RegisterNames{});
  addEmulationFinding(quiet, names);
  EXPECT_EQ(quiet.findings.size(), said);  // no test in the drive: nothing more said
}

}  // namespace
}  // namespace dravo
