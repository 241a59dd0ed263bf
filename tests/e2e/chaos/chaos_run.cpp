#include "e2e/chaos/chaos_run.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/registers/register_rules.h"
#include "e2e/chaos/bench_line.h"
#include "e2e/chaos/bench_units.h"
#include "e2e/chaos/bench_window.h"
#include "e2e/chaos/chaos_plan.h"
#include "e2e/chaos/edit_watch.h"
#include "support/folders.h"
#include "support/wait.h"
#include "window/window_parts.h"

namespace dravo::chaos {

namespace {
// Limits on waits for the program, never verdicts: generous for a busy two-core machine under
// ASan, whatever the poll (an owed read is retried every second, a slow poll of 2000 ms lets a
// second pass between two looks). A run that needs them all is reported as not ended cleanly.
constexpr int SettleLimitMs = 60000;
constexpr int WordLimitMs = 20000;
constexpr int TechnicianWaitsMs = 10000;  // for the unit, before he goes on regardless
// How often the screen's edits are looked at, a turn of the event loop each: an edit seen 20 ms
// before it went leaves little room for a word about something else to be taken for its own.
constexpr int LookEveryMs = 20;
const char* const StatusButtons[] = {"R00",  "R10",     "R01",     "R11",        "Typ1",
                                     "Typ5", "TypNorm", "TypOpak", "Stoupajici", "Klesajici"};

class ChaosRun {
 public:
  ChaosRun(std::uint32_t seed, int seconds, RunAsks asks)
      : seconds_(seconds), asks_(asks), plan_(seed, BenchUnitCount) {
    result_.seed = seed;
    result_.pollMs = plan_.pollMs();
    result_.latencyMs = plan_.latencyMs();
  }
  ~ChaosRun() {
    look_.stop();
    window_.reset();
    if (line_) line_->stop();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  RunResult run();

 private:
  bool setUp();
  void play();
  void perform(const Step& s);
  void technician(const Step& s);
  void lineEvent(const Step& s);
  void edit(const Step& s);
  void zapisz(const Step& s);
  void statusZapisz(const Step& s);
  void compareCopy(const Step& s);
  void playback();
  void asking(const Step& s, const std::string& button);
  void answerLate();
  void lookAtTheScreen();
  void replacesScreen() {
    watch_->forgetAll();
    screenReplacing_ = true;
  }
  void finish();
  void judge();
  std::string explain(const Wire& wire, const Violation& v) const;
  Micros nowUs() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - origin_)
        .count();
  }

  int seconds_;
  RunAsks asks_;
  ChaosPlan plan_;
  std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
  std::string folder_;
  std::unique_ptr<BenchLine> line_;
  std::unique_ptr<BenchWindow> window_;
  std::unique_ptr<EditWatch> watch_;
  QTimer look_;
  // A command whose answer the technician knows replaces the screen ("Načíst z ŘJ", a factory
  // reset, EEPROM to RAM) is on its way: he waits for it before typing.
  bool screenReplacing_ = false;
  bool inQuestion_ = false;
  enum class Replay { None, Recording, Playing } replay_ = Replay::None;
  Step asked_;
  std::vector<std::pair<Micros, std::string>> said_;  // the message log, kept past the window
  RunResult result_;
};

RunResult ChaosRun::run() {
  if (!setUp()) {
    result_.setupFailed = true;
    return result_;
  }
  play();
  finish();
  judge();
  return result_;
}

bool ChaosRun::setUp() {
  folder_ = testing::freshFolder("dravo-chaos");
  if (folder_.empty()) return result_.problem = "no temporary folder", false;
  line_ = std::make_unique<BenchLine>(
      benchUnits(),
      BenchLineOptions{folder_ + "/ttyDRAVO", folder_ + "/data/zaloha", plan_.latencyMs(), origin_});
  if (!line_->start(&result_.problem)) return false;
  window_ = std::make_unique<BenchWindow>(folder_, folder_ + "/ttyDRAVO", plan_.pollMs(),
                                          [this] { return nowUs(); });
  if (!window_->open()) return result_.problem = "the window's pages were not built", false;
  watch_ = std::make_unique<EditWatch>([this](const std::string& c) { return window_->shown(c); },
                                       [this] { return window_->words(); }, [this] { return nowUs(); });
  QObject::connect(&look_, &QTimer::timeout, [this] { lookAtTheScreen(); });
  look_.start(LookEveryMs);
  return true;
}

void ChaosRun::play() {
  while (nowUs() < Micros{seconds_} * 1'000'000) {
    const Step s = plan_.next();
    perform(s);
    testing::runEventsFor(s.pauseMs);
  }
}

void ChaosRun::perform(const Step& s) {
  watch_->check();
  if (s.act >= Act::Swap) return lineEvent(s);
  ++result_.counts.actions;
  technician(s);
  testing::FakePrompter& p = window_->prompter();
  p.answers.clear(), p.choiceAnswers.clear(), p.openAnswers.clear();
  p.whileAsking = nullptr;
}

void ChaosRun::technician(const Step& s) {
  switch (s.act) {
    case Act::SendAll: watch_->forgetAll(), window_->press("Button1"); break;
    case Act::Zapisz: zapisz(s); break;
    case Act::StatusZapisz: statusZapisz(s); break;
    case Act::FactoryReset: replacesScreen(), asking(s, "Button5"); break;
    case Act::RamToEeprom: asking(s, "Button4"); break;
    case Act::EepromToRam:
      replacesScreen();
      window_->prompter().choiceAnswers = {s.choice};
      window_->press("Button6");
      break;
    case Act::ClearErrors: window_->press("Button33"); break;
    case Act::ServiceRecord:
      if (s.typeFirst) window_->find<QLineEdit>("STacho")->setText(QString::number(1000 + s.value * 997));
      asking(s, "Button34");
      break;
    case Act::ReadRegisters:
      replacesScreen();
      window_->press("Button2");
      break;
    case Act::ReadDiagnostics: window_->press("Button28"); break;
    case Act::Edit: edit(s); break;
    case Act::CompareCopy: compareCopy(s); break;
    case Act::Playback: playback(); break;
    default:  // the technician waits for the unit
      testing::waitUntil([this] { return line_->quiet() && window_->settled(); }, TechnicianWaitsMs);
  }
}

// One thing happens to the line at a time: a silence ends before the cable moves again.
void ChaosRun::lineEvent(const Step& s) {
  testing::waitUntil([this] { return line_->quiet(); }, SettleLimitMs);
  ++result_.counts.lineEvents;
  LineCommand c{LineCommand::Kind::Silence, s.unit, s.silenceMs, 0, 0, {}};
  if (s.act == Act::Replug) c.kind = LineCommand::Kind::Replug, c.ms = std::max(20, s.silenceMs);
  if (s.act == Act::OtherProgram)
    c = {LineCommand::Kind::OtherProgram, Nobody, 0, 2 + s.row % 31, static_cast<std::uint8_t>(s.value), {}};
  if (s.act == Act::Noise) {
    std::mt19937 bytes(static_cast<std::uint32_t>(s.row * 256 + s.value));
    c = {LineCommand::Kind::Noise, Nobody, 0, 0, 0, Bytes(1 + s.row % 12)};
    for (auto& b : c.noise) b = static_cast<std::uint8_t>(bytes());
  }
  line_->command(std::move(c));
}

// While an asked read is on its way the technician waits for it before typing.
void ChaosRun::edit(const Step& s) {
  if (screenReplacing_) return;
  const auto& controls = BenchWindow::editControls();
  const std::string& control = controls[static_cast<std::size_t>(s.row) % controls.size()];
  window_->type(control, s.value);
  watch_->edited(control);
}

void ChaosRun::zapisz(const Step& s) {
  const SpinEditRow& row = SpinEditRows[static_cast<std::size_t>(s.row) % SpinEditRows.size()];
  if (s.typeFirst && !screenReplacing_) {
    window_->type(row.control, s.value);
    watch_->edited(row.control);
  }
  watch_->forget(row.control);
  window_->press(row.button);
}

void ChaosRun::statusZapisz(const Step& s) {
  if (s.typeFirst)
    if (auto* radio = window_->find<QRadioButton>(StatusButtons[s.row % std::size(StatusButtons)]))
      radio->click();
  watch_->forgetAll();
  window_->press("Button25");
}

// A file with a few registers other than the screen's, chosen on the left of Ctrl+D and its
// differing registers copied in as unsent edits.
void ChaosRun::compareCopy(const Step& s) {
  if (screenReplacing_) return;
  const auto shownImage = window_->form().parts().model.image.block().bytes();
  std::vector<std::uint8_t> image(shownImage.begin(), shownImage.end());
  std::mt19937 pick(static_cast<std::uint32_t>(s.row * 256 + s.value));
  for (int i = 0; i <= s.row % 3; ++i)
    image[SpinEditRows[pick() % SpinEditRows.size()].registerNumber] = static_cast<std::uint8_t>(pick());
  const std::string path = folder_ + "/compare.cfg";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  std::vector<std::optional<int>> before;
  for (const std::string& c : BenchWindow::editControls()) before.push_back(window_->shown(c));
  window_->trigger("Compare");
  auto* dialog = window_->find<QDialog>("CompareDialog");
  auto* left = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("LeftSource")) : nullptr;
  if (!left) return;
  window_->prompter().openAnswers = {QString::fromStdString(path)};
  left->setCurrentIndex(2);  // "soubor…": the file dialog, answered with the file
  emit left->activated(2);
  if (auto* copy = dialog->findChild<QPushButton*>(QStringLiteral("CompareCopy"))) copy->click();
  dialog->close();
  for (std::size_t i = 0; i < before.size(); ++i)
    if (window_->shown(BenchWindow::editControls()[i]) != before[i])
      watch_->edited(BenchWindow::editControls()[i]);
}

// The newest recording of data/logs; empty when there is none.
std::string newestRecording(const std::string& folder) {
  std::string newest;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder + "/data/logs", ec))
    if (e.path().extension() == ".csv" && e.path().string() > newest) newest = e.path().string();
  return newest;
}

void clickIn(QWidget* window, const char* button) {
  if (auto* b = window ? window->findChild<QPushButton*>(QString::fromLatin1(button)) : nullptr) b->click();
}

// Each turn the next of: a drive recorded (Ctrl+R), the recording stopped and played back in
// the chart window, the playback left (the unit was not watched meanwhile).
void ChaosRun::playback() {
  switch (replay_) {
    case Replay::None:
      window_->trigger("Record");
      replay_ = Replay::Recording;
      return;
    case Replay::Recording: {
      window_->trigger("Record");
      replay_ = Replay::None;
      const std::string recording = newestRecording(folder_);
      window_->trigger("Chart");
      QWidget* chart = BenchWindow::onScreen("ChartWindow");
      if (!chart || recording.empty()) return;
      window_->prompter().openAnswers = {QString::fromStdString(recording)};
      clickIn(chart, "OpenLogButton");
      replay_ = Replay::Playing;
      result_.counts.playbacks += window_->form().parts().model.playback().active;
      return;
    }
    case Replay::Playing:
      clickIn(BenchWindow::onScreen("ChartWindow"), "LeavePlaybackButton");
      if (QWidget* chart = BenchWindow::onScreen("ChartWindow")) chart->close();
      replay_ = Replay::None;
  }
}

void ChaosRun::asking(const Step& s, const std::string& button) {
  asked_ = s;
  window_->prompter().answers = {s.yes};
  window_->prompter().whileAsking = [this] { answerLate(); };
  window_->press(button);
}

// The question stays open a while, the event loop running behind it, and the cable may move.
void ChaosRun::answerLate() {
  if (inQuestion_) return;
  inQuestion_ = true;
  if (asked_.lineEventWhileAsking && testing::waitUntil([this] { return line_->quiet(); }, SettleLimitMs)) {
    ++result_.counts.lineEvents;
    line_->command({LineCommand::Kind::Silence, asked_.unit, asked_.silenceMs, 0, 0, {}});
  }
  testing::runEventsFor(asked_.answerAfterMs);
  inQuestion_ = false;
}

void ChaosRun::lookAtTheScreen() {
  if (!watch_) return;
  if (screenReplacing_) {
    watch_->forgetAll();
    if (window_->settled()) screenReplacing_ = false;  // the read, and all queued before it, done
  }
  watch_->check(true);
}

void ChaosRun::finish() {
  const bool quiet = testing::waitUntil([this] { return line_->quiet(); }, SettleLimitMs);
  const bool settled = quiet && testing::waitUntil([this] { return window_->settled(); }, SettleLimitMs);
  testing::waitUntil([this] { return !watch_->waitingForWords(); }, WordLimitMs);
  watch_->check();
  if (!settled) result_.problem = "the link had not settled a minute after the schedule ended";
  result_.counts.questions = static_cast<int>(window_->prompter().questions.size());
  result_.counts.editsLostWithWord = watch_->lostWithWord();
  said_ = window_->said();
  look_.stop();
  window_->close();
  window_.reset();
  line_->stop();
}

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', '|');
  return text;
}

// The wire before a violation, with what the window said meanwhile.
std::string ChaosRun::explain(const Wire& wire, const Violation& v) const {
  std::string text = wireText(wire, v.fromUs, v.atUs + 100'000);
  for (const auto& [at, line] : said_)
    if (at >= v.fromUs && at <= v.atUs + 3'000'000)
      text += "  " + std::to_string(at / 1000) + " ms  the window says: " + oneLine(line) + "\n";
  return text;
}

void ChaosRun::judge() {
  const Wire wire = line_->wire();
  const WireVerdict v = judgeWire(wire);
  RunCounts& n = result_.counts;
  n.writes = v.writes, n.ramChanges = v.ramChanges, n.unjudged = v.unjudged;
  int before = Nobody, lastUnit = Nobody;
  for (const BehindChange& b : wire.behind) {
    if (b.unit == Nobody && before != Nobody) ++n.silences;
    if (b.unit != Nobody && lastUnit != Nobody && b.unit != lastUnit) ++n.swaps;
    if (b.unit != Nobody) lastUnit = b.unit;
    before = b.unit;
  }
  n.framesToNobody = static_cast<int>(std::count_if(wire.frames.begin(), wire.frames.end(),
                                                    [](const PcFrame& f) { return f.unit == Nobody; }));
  result_.violations = v.violations;
  const auto& lost = watch_->violations();
  result_.violations.insert(result_.violations.end(), lost.begin(), lost.end());
  std::stable_sort(result_.violations.begin(), result_.violations.end(),
                   [](const Violation& a, const Violation& b) { return a.atUs < b.atUs; });
  if (asks_.wholeWire) result_.wire = wireText(wire, 0, nowUs());
  if (asks_.explain) result_.unjudged = v.unjudgedWhy;
  if (asks_.explain)
    for (const Violation& x : result_.violations) result_.explained.push_back(explain(wire, x));
}

}  // namespace

RunResult runChaos(std::uint32_t seed, int seconds, RunAsks asks) {
  return ChaosRun(seed, seconds, asks).run();
}

}  // namespace dravo::chaos
