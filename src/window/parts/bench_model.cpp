#include "window/parts/bench_model.h"

#include <algorithm>
#include <utility>

#include "core/configfiles/backups.h"
#include "core/link/link_messages.h"
#include "qt/qt_text.h"
#include "toolkit/termination.h"
#include "window/window_messages.h"

namespace dravo {

BenchModel::BenchModel(const WindowOptions& options, const WindowClock& clock, ScreenImage& image,
                       QtLink& link, const Settings& settings, Prompter& prompter, Notices& notices)
    : options(options),
      clock(clock),
      link_(link),
      image(image),
      engine(link.engine()),
      settings(settings),
      prompter(prompter),
      notices(notices) {}

BenchModel::Applied BenchModel::changeImage(const ImageChange& change) {
  const ImageChangeSteps steps = stepsFor(change.source);
  Applied applied;
  if (steps.keptAsRestorePoint) {
    applied.restorePoint =
        keepRestorePoint(change.read->block, applied.restorePointKept);  // before any change
    unitReadAt_ = QDateTime::currentDateTime();
  }
  applied.taken = image.change(change).taken;
  imageShown_ = imageShown_ || steps.replacesScreenImage;
  if (steps.replacesScreenImage || steps.showsReadNotice) emit screenImageReplaced(steps);
  emit screenImageChanged();
  if (applied.taken.otherUnit || applied.taken.fileDiffers || applied.taken.otherUnitAsked ||
      !applied.taken.typedBefore.empty())
    emit blockTaken(applied.taken);
  return applied;
}

void LiveShown::show(const LiveFrame& frame) {
  frame_ = frame;
  emit frameShown(frame);
}

void LiveShown::refresh(bool stale) {
  stale_ = stale;
  emit refreshed(stale);
}

void BenchModel::nameConfigFile(const std::string& name) {
  configFileName_ = name;
  emit configFileNamed();
}

void BenchModel::leavePlayback() {
  image.leavePlayback();
  emit screenImageChanged();
}

// KEPT false when the block could not be written: the unit's settings are not kept. The work
// goes on: the technician is told in the status line, without a box.
std::string BenchModel::keepRestorePoint(std::span<const std::uint8_t, BlockLength> block, bool& kept) {
  BackupFolder backups(options.dataFolder().toStdString() + "/zaloha");
  const BackupFolder::Outcome outcome = backups.keep(block, BackupFolder::stampNow());
  kept = outcome.result != BackupFolder::Result::Failed;
  if (!kept) notices.show(text(WindowMsg::BackupFailed, {backups.folder(), outcome.error}), 10000);
  return outcome.result == BackupFolder::Result::Kept ? outcome.path : std::string();
}

bool BenchQuestions::refuseWithoutLink() {
  if (link_.line().isOpen() && !engine_.failed()) return false;
  prompter_.message(text(WindowMsg::Caution), text(LinkMsg::CommandNoLink, {deviceInUse_}));
  return true;
}

// An image never filled would wipe the unit; one sent while the unit's own is not known
// would overwrite settings nobody has seen.
bool BenchQuestions::refuseWholeSend() {
  if (!image_.memory().mayBeSentWhole()) {
    prompter_.message(text(WindowMsg::Caution), text(WindowMsg::SendNeedsImage));
    return true;
  }
  if (engine_.unitImageKnown()) return false;
  prompter_.message(text(WindowMsg::Caution), text(WindowMsg::SendRefusedUnknown));
  return true;
}

// "Konec" still closes at once when nothing would be lost.
bool BenchQuestions::confirmClose() {
  if (TerminationWatch::insisted()) return true;  // a signal again while the question waited
  const std::size_t unsent = image_.unsentCount();
  if (unsent > 0)
    return prompter_.question(text(WindowMsg::CloseCaption),
                              text(WindowMsg::CloseUnsent, {std::to_string(unsent)}));
  if (image_.memory().unburned())
    return prompter_.question(text(WindowMsg::CloseCaption), text(WindowMsg::CloseUnburned));
  return true;
}

bool BenchQuestions::answerStillHolds(const AskedAbout& asked) {
  if (asked.unit == engine_.unitSeen() && asked.mileage == mileage_ &&
      std::equal(asked.image.bytes().begin(), asked.image.bytes().end(), image_.block().bytes().begin()))
    return true;
  prompter_.beep();
  prompter_.message(text(WindowMsg::Caution), text(WindowMsg::QuestionOutdated));
  return false;
}

// The question and its three buttons (send, without, cancel) are the command's own; asked
// again when the answer came after the unit changed.
UnsentChoice BenchQuestions::askAboutUnsent(WindowMsg question, WindowMsg send, WindowMsg without,
                                            WindowMsg cancel) {
  const std::size_t unsent = image_.unsentCount();
  if (unsent == 0) return UnsentChoice::None;
  const AskedAbout asked = askedAbout();
  const int pressed = prompter_.choose(text(WindowMsg::Caution), text(question, {std::to_string(unsent)}),
                                       {text(send), text(without), text(cancel)}, 0);
  if (!answerStillHolds(asked)) return askAboutUnsent(question, send, without, cancel);
  if (pressed == 1) return UnsentChoice::Without;
  if (pressed != 0 || refuseWholeSend()) return UnsentChoice::Stop;
  engine_.sendRegisterBlock();
  return UnsentChoice::Sent;
}

// RAM to EEPROM copies what the unit's RAM holds: unsent changes would be left out.
bool BenchQuestions::readyForEepromCopy() {
  return askAboutUnsent(WindowMsg::EepromUnsent, WindowMsg::EepromSendFirst, WindowMsg::EepromWithout,
                        WindowMsg::EepromCancel) !=
         UnsentChoice::Stop;  // after a send the copy is queued behind it
}

void BenchModel::setRecording(RecordingState state) {
  recording_ = state;
  emit recordingChanged();
}

// The position moves with every tick: the status line reads it on its own refresh.
void BenchModel::setPlayback(PlaybackState state) {
  const PlaybackState before = std::exchange(playback_, std::move(state));
  if (before.active != playback_.active || before.playing != playback_.playing ||
      before.speed != playback_.speed || before.name != playback_.name || before.startMs != playback_.startMs)
    emit playbackChanged();
}

}  // namespace dravo
