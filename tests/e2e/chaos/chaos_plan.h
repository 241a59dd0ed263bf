// The run's schedule: what the technician does next and what happens to the line, drawn from
// a seed, so that a seed gives the same schedule every time. (What the program makes of it
// depends on the machine's speed; the schedule does not.)
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace dravo::chaos {

enum class Act {
  // The technician.
  SendAll,          // "Odeslat do ŘJ" (Button1)
  Zapisz,           // a register's "zapisz", its value edited first or not
  StatusZapisz,     // the status page's "zapisz" (Button25), a status bit chosen first or not
  FactoryReset,     // Button5: a question
  RamToEeprom,      // Button4
  EepromToRam,      // Button6: a choice when edits are unsent
  ClearErrors,      // Button33
  ServiceRecord,    // Button34: "Czy zmienić przebieg ?" unless a mileage is typed first
  ReadRegisters,    // Button2
  ReadDiagnostics,  // Button28
  Edit,             // a register edited on the screen
  CompareCopy,      // Ctrl+D: registers of a file copied in as unsent edits
  Playback,         // Ctrl+R a drive, then played back in the chart window (Ctrl+G), then left
  WaitForUnit,      // the technician waits until the unit has answered everything
  // The line.
  Swap,          // the cable moved to another car, after a silence (maybe none)
  SwapBack,      // back to the car before (A -> B -> A)
  Silence,       // a loose connector: nobody behind, then the same unit
  OtherProgram,  // a register changed by another program, no gap
  Replug,        // the adapter pulled and plugged in again, maybe at another car
  Noise,
};

struct Step {
  Act act = Act::WaitForUnit;
  int pauseMs = 0;         // what the technician does until the next step
  int row = 0;             // a control, a register, a status bit
  int value = 0;           // a value typed
  bool typeFirst = false;  // Zapisz: edited first; ServiceRecord: a mileage typed; StatusZapisz: a bit chosen
  int silenceMs = 0;       // Swap, Silence, Replug: how long nobody is behind
  int unit = 0;            // Swap, Replug: the unit behind afterwards (an index into the units)
  bool yes = false;        // the answer to a question
  int choice = 0;          // the answer to a choice
  int answerAfterMs = 0;   // a question answered this late, the event loop running meanwhile
  bool lineEventWhileAsking = false;  // and a silence with a swap happens while it is open
};

class ChaosPlan {
 public:
  ChaosPlan(std::uint32_t seed, int unitCount);
  int pollMs() const { return pollMs_; }
  int latencyMs() const { return latencyMs_; }
  Step next();
  std::string describe(const Step& s) const;
  std::vector<int> silenceLengths() const;  // every threshold of the link, just under and just over

 private:
  int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  int silence();
  int pause();
  int otherUnit();
  void technician(Step& s);
  void line(Step& s);

  std::mt19937 rng_;
  int unitCount_;
  int pollMs_, latencyMs_;
  int behind_ = 0, before_ = 0;  // the unit the plan has put behind the line, and the one before
};

}  // namespace dravo::chaos
