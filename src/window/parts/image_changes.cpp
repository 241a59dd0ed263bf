#include "window/parts/image_changes.h"

#include "core/registers/register_messages.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

ImageChanges::ImageChanges(BenchModel& model, QWidget& window) : m_(model), window_(window) {
  connect(&m_, &BenchModel::blockTaken, this, [this](const BlockTaken& taken) {
    if (taken.otherUnit)
      tellOtherUnit(taken);
    else if (!taken.offered.empty())
      offerKeptEdits(taken, text(WindowMsg::KeptEditsCaption), QString());
    if (taken.fileDiffers) askAboutFile(taken.fileDiffer);
    if (taken.otherUnitAsked) m_.notices.show(withEditsKept(text(WindowMsg::OtherUnitRead), taken), 10000);
    if (!taken.typedBefore.empty())
      m_.notices.show(text(WindowMsg::TypedBeforeKept, {std::to_string(taken.typedBefore.size())}), 10000);
  });
}

// Said only when there were edits to keep: an image without any has nothing to lose.
QString ImageChanges::withEditsKept(const QString& said, const BlockTaken& taken) {
  return taken.editsKept ? said + QLatin1Char(' ') + text(WindowMsg::OtherUnitEditsKept) : said;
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
  const QString said =
      withEditsKept(differ.empty() ? text(WindowMsg::OtherUnitSameSettings)
                                   : text(elsewhere ? WindowMsg::ChangedElsewhere : WindowMsg::OtherUnit,
                                          {std::to_string(differ.size()), lines}),
                    taken);
  const QString caption = text(elsewhere ? WindowMsg::ChangedElsewhereCaption : WindowMsg::OtherUnitCaption);
  m_.prompter.beep();
  if (offerKeptEdits(taken, caption, said + QStringLiteral("\n\n"))) return;
  m_.notices.askAfterThisEvent([this, caption, said] { m_.prompter.message(caption, said); });
}

// The unit that answered left edits behind when it was here last: asked after what BEFORE
// says, in one box. Taken, they are unsent edits on its block; left, they stay in Ctrl+D.
bool ImageChanges::offerKeptEdits(const BlockTaken& taken, const QString& caption, const QString& before) {
  const KeptImages::Block* kept = m_.image.memory().kept().behindCable();
  const auto& unit = m_.image.memory().ram();
  if (taken.offered.empty() || !kept || !unit) return false;
  const RegisterImage image = *kept;
  const QString asked =
      before + text(WindowMsg::KeptEditsOffered,
                    {std::to_string(taken.offered.size()),
                     registerValueLines(RegisterMsg::DifferLine, valuesOf(taken.offered, image, *unit),
                                        m_.settings.RegisterNames)});
  m_.notices.askAfterThisEvent([this, caption, asked, image] {
    const AskedAbout about = m_.ask.askedAbout();
    const int pressed =
        m_.prompter.choose(caption, asked, {text(WindowMsg::KeptEditsTake), text(WindowMsg::KeptEditsLeave)},
                           0);  // Enter: the technician's own work back on the screen
    // Another unit meanwhile: the edits stay kept, offered again when their unit answers.
    if (pressed != 0 || !m_.ask.answerStillHolds(about)) return;
    m_.changeImage({ImageSource::KeptEditsTaken, image});
  });
  return true;
}

// The image kept for the unit behind the cable, or else the one kept last, named for which.
std::optional<PickedImage> ImageChanges::keptForCompare() const {
  const KeptImages& kept = m_.image.memory().kept();
  if (const KeptImages::Block* image = kept.behindCable())
    return PickedImage{*image, text(WindowMsg::CompareKeptThisUnit)};
  if (const KeptImages::Block* image = kept.newest())
    return PickedImage{*image, text(WindowMsg::CompareKeptOtherUnit)};
  return std::nullopt;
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
                           [this] { return keptForCompare(); },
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
