#include "window/parts/image_changes.h"

#include "core/registers/register_messages.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

ImageChanges::ImageChanges(BenchModel& model, QWidget& window) : m_(model), window_(window) {
  connect(&m_, &BenchModel::blockTaken, this, [this](const BlockTaken& taken) {
    if (taken.otherUnit) tellOtherUnit(taken);
    if (taken.fileDiffers) askAboutFile(taken.fileDiffer);
    if (taken.otherUnitAsked) m_.notices.show(text(WindowMsg::OtherUnitRead), 10000);
  });
}

// Said in a box after the event that brought the block: the link is not held by it.
void ImageChanges::tellOtherUnit(const BlockTaken& taken) {
  const std::vector<int>& differ = taken.differ;
  const bool elsewhere = taken.changedElsewhere;
  const auto& unit = m_.image.memory().ram();
  const std::string lines =
      taken.previousUnit && unit
          ? registerValueLines(RegisterMsg::DifferLine, valuesOf(differ, *taken.previousUnit, *unit),
                               m_.settings.RegisterNames)
          : std::string();
  const QString said = differ.empty() ? text(WindowMsg::OtherUnitSameSettings)
                                      : text(elsewhere ? WindowMsg::ChangedElsewhere : WindowMsg::OtherUnit,
                                             {std::to_string(differ.size()), lines});
  const QString caption = text(elsewhere ? WindowMsg::ChangedElsewhereCaption : WindowMsg::OtherUnitCaption);
  m_.prompter.beep();
  m_.notices.askAfterThisEvent([this, caption, said] { m_.prompter.message(caption, said); });
}

// Kept: the differences stay framed as unsent. Taken: the unit's block replaces the file.
void ImageChanges::askAboutFile(const std::vector<int>& differ) {
  const auto& unit = m_.image.memory().ram();
  if (!unit) return;
  const QString asked =
      text(WindowMsg::FileDiffers,
           {std::to_string(differ.size()),
            registerValueLines(RegisterMsg::DifferLine, valuesOf(differ, m_.image.block().bytes(), *unit),
                               m_.settings.RegisterNames)});
  m_.notices.askAfterThisEvent([this, asked] {
    const AskedAbout about = m_.ask.askedAbout();
    const int pressed =
        m_.prompter.choose(text(WindowMsg::FileDiffersCaption), asked,
                           {text(WindowMsg::FileDiffersTake), text(WindowMsg::FileDiffersKeep)},
                           1);  // Enter keeps the file and its edits
    // Another unit meanwhile: its own block asks again about the file.
    if (pressed != 0 || !m_.ask.answerStillHolds(about)) return;
    m_.changeImage({ImageSource::UnitsImageTaken});
    m_.nameConfigFile(NewFileName);  // the screen holds no file now
  });
}

void ImageChanges::CompareClick() {
  if (!compareDialog_) {
    CompareSources sources{[this] { return imageOf(m_.image.block()); },
                           [this] { return m_.image.memory().ram(); },
                           [this]() -> std::optional<RegisterImage> {
                             const RegisterImage* kept = m_.image.memory().kept().newest();
                             return kept ? std::optional(*kept) : std::nullopt;
                           },
                           [this](const RegisterImage& image, ImageSource source) {
                             m_.changeImage({source, image});
                           },
                           [this](auto picked) {
                             // An answer that comes after the dialog was closed has no say.
                             auto wanted = [this, opened = openings_] {
                               return compareDialog_ && compareDialog_->isVisible() && openings_ == opened;
                             };
                             emit m_.historyImageAsked({wanted, std::move(picked)});
                           },
                           m_.settings.RegisterNames,
                           m_.options.dataFolder()};
    compareDialog_ = new CompareDialog(std::move(sources), m_.prompter, &window_);
  }
  if (!compareDialog_->isVisible()) ++openings_;  // what the dialog asked before has no say now
  static_cast<CompareDialog*>(compareDialog_)->refresh();
  compareDialog_->show();
  compareDialog_->raise();
}

}  // namespace dravo
