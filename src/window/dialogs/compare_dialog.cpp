/*
 * Compares two register images row by row and brings registers into the screen's image, from the
 * left side or from a text file. Everything passes through refresh(), which rebuilds both images
 * from the chosen sources and has fillTable() rewrite the rows, the difference flags and the
 * summary. Changes to the screen's image go out through the applyToScreen callback, and the
 * refresh after it reads the result back. Copy and import write their own summary after that
 * refresh, because fillTable() would overwrite it.
 */
#include "window/dialogs/compare_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/configfiles/config_file.h"
#include "core/registers/register_messages.h"
#include "core/settings/ini_file.h"
#include "core/settings/plurals.h"
#include "core/settings/settings_messages.h"
#include "core/settings/system_errors.h"
#include "qt/qt_text.h"
#include "toolkit/automation.h"
#include "toolkit/window_place.h"
#include "window/window_messages.h"

namespace dravo {

namespace {
QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }
// The values are combo box indexes, so they must match the order in which sourceBox() adds its
// items: File is 2, the third item.
enum Source { Screen, Unit, File, BeforeInterruption, History };
constexpr std::size_t MaxTextBytes = 64 * 1024;  // 34 lines of text are some 1.5 kB
const QColor kDiffers(0xFA, 0xDB, 0xD8);
}  // namespace

// Calls the screen and unit sources before it returns, through refresh(), so those callbacks must
// already work when the dialog is built.
CompareDialog::CompareDialog(CompareSources sources, Prompter& prompter, QWidget* parent)
    : QDialog(parent), sources_(std::move(sources)), prompter_(prompter) {
  setObjectName(QStringLiteral("CompareDialog"));
  setWindowTitle(text(WindowMsg::CompareTitle));
  auto* grid = new QGridLayout(this);
  for (int side = 0; side < 2; ++side) {
    grid->addWidget(sourceBox(side, side == 0 ? "LeftSource" : "RightSource"), 0, side);
    fileName_[side] = new QLabel(this);
    fileName_[side]->setObjectName(side == 0 ? QStringLiteral("LeftName") : QStringLiteral("RightName"));
    grid->addWidget(fileName_[side], 1, side);
  }
  table_ = new QTableWidget(0, 4, this);
  table_->setObjectName(QStringLiteral("CompareTable"));
  table_->setHorizontalHeaderLabels({text(WindowMsg::CompareColumnNumber), text(WindowMsg::CompareColumnName),
                                     text(WindowMsg::CompareColumnLeft),
                                     text(WindowMsg::CompareColumnRight)});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);  // one line a row: a status register's meaning is its tooltip
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Has to follow the general Stretch setting, which would otherwise override it for the number
  // column.
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  grid->addWidget(table_, 2, 0, 1, 2);
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("CompareSummary"));
  grid->addWidget(summary_, 3, 0);
  onlyDiffering_ = new QCheckBox(text(WindowMsg::CompareOnlyDiffering), this);
  onlyDiffering_->setObjectName(QStringLiteral("OnlyDiffering"));
  connect(onlyDiffering_, &QCheckBox::toggled, this, &CompareDialog::showOnlyDiffering);
  grid->addWidget(onlyDiffering_, 3, 1, Qt::AlignRight);
  grid->addLayout(buttonRow(), 4, 0, 1, 2);
  // The left box stays on its first item, so the dialog opens with the screen against the unit.
  // Setting the index in code does not emit activated, so sourceChanged() does not run here.
  source_[1]->setCurrentIndex(Unit);
  resize(760, 600);  // 34 rows scroll: the dialog fits a 1366x768 screen with a panel
  // Needs both boxes, the name labels, the table, the summary and the check box, so it comes after
  // all of them are made.
  refresh();
  fitOnScreen(*this);
  describeForAutomation(*this);
}

QHBoxLayout* CompareDialog::buttonRow() {
  const std::pair<const char*, std::pair<WindowMsg, void (CompareDialog::*)()>> buttons[] = {
      {"CompareCopy", {WindowMsg::CompareCopy, &CompareDialog::CompareCopyClick}},
      {"ExportText", {WindowMsg::CompareExport, &CompareDialog::ExportTextClick}},
      {"ImportText", {WindowMsg::CompareImport, &CompareDialog::ImportTextClick}}};
  auto* row = new QHBoxLayout;
  for (const auto& [name, what] : buttons) {
    auto* b = new QPushButton(text(what.first), this);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, what.second);
    row->addWidget(b);
  }
  return row;
}

QComboBox* CompareDialog::sourceBox(int side, const char* name) {
  source_[side] = new QComboBox(this);
  source_[side]->setObjectName(QString::fromLatin1(name));
  // Keep this order in step with the Source enum; refresh() switches on the bare index.
  source_[side]->addItems({text(WindowMsg::CompareScreen), text(WindowMsg::CompareUnit),
                           text(WindowMsg::CompareFile), text(WindowMsg::CompareBeforeInterruption),
                           text(WindowMsg::CompareHistory)});
  connect(source_[side], &QComboBox::activated, this, [this, side] { sourceChanged(side); });
  return source_[side];
}

// "soubor…" asks for the file each time it is chosen.
void CompareDialog::sourceChanged(int side) {
  if (source_[side]->currentIndex() == File) {
    const QString path = prompter_.openFileName(
        {text(WindowMsg::CompareFile), text(WindowMsg::CompareFileFilter), sources_.folder, {}, {}});
    // chooseFile() refreshes by itself. A cancelled prompt falls through instead: the box stays on
    // File and shows the path chosen earlier for this side, or nothing if there was none.
    if (!path.isEmpty()) return chooseFile(side, path);
  }
  // Runs before the history is asked, so an image picked earlier is back in the table while the
  // new answer is awaited. The loading text must come afterwards, since refresh() clears the
  // label.
  refresh();
  if (source_[side]->currentIndex() != History || !sources_.fromHistory) return;
  fileName_[side]->setText(text(WindowMsg::HistoryLoading));
  // The answer may arrive after the dialog has been destroyed; the QPointer is then null and the
  // answer is dropped.
  sources_.fromHistory([dialog = QPointer<CompareDialog>(this), side](std::optional<PickedImage> picked) {
    if (!dialog) return;
    // Without a pick the earlier history image stays. If the box has moved to another source
    // meanwhile, the pick is stored but refresh() shows what the box now says.
    if (picked) dialog->historyImage_[side] = std::move(picked);
    dialog->refresh();
  });
}

// The path is stored before refresh() reads it. Changing the index in code emits no activated
// signal, so the file prompt does not open.
void CompareDialog::chooseFile(int side, const QString& path) {
  filePath_[side] = path;
  source_[side]->setCurrentIndex(File);
  refresh();
}

void CompareDialog::refresh() {
  for (int side = 0; side < 2; ++side) {
    // Cleared first, so a source that has nothing to give leaves this side empty instead of
    // showing the previous image.
    images_[side].reset();
    fileName_[side]->clear();
    switch (source_[side]->currentIndex()) {
      case Screen: images_[side] = sources_.screen(); break;
      case Unit:
        images_[side] = sources_.unit();
        if (!images_[side]) fileName_[side]->setText(text(WindowMsg::CompareNoUnitImage));
        break;
      case BeforeInterruption: {
        const std::optional<PickedImage> kept = sources_.beforeInterruption();
        if (kept) images_[side] = kept->first;
        fileName_[side]->setText(kept ? kept->second : text(WindowMsg::CompareNoBeforeInterruption));
        break;
      }
      // Shows the stored pick without asking the history again; sourceChanged() does the asking.
      case History:
        if (historyImage_[side]) images_[side] = historyImage_[side]->first;
        fileName_[side]->setText(historyImage_[side] ? historyImage_[side]->second
                                                     : text(WindowMsg::CompareHistoryEmpty));
        break;
      case File: {
        if (filePath_[side].isEmpty()) break;
        // Read from disk at each refresh, so a file changed meanwhile shows its new content. A
        // failed load leaves the side empty and puts the error where the file name would be.
        const ConfigLoadResult loaded = loadConfigFile(filePath_[side].toStdString());
        if (loaded.status == ConfigLoadStatus::Loaded) images_[side] = loaded.block;
        fileName_[side]->setText(
            loaded.status == ConfigLoadStatus::Loaded
                ? QFileInfo(filePath_[side]).fileName()
                : windowText(QT_TRANSLATE_NOOP("Window", "Poškozený konfigurační soubor!")));
        break;
      }
    }
  }
  fillTable();
}

// An absent image is replaced by an empty one so that the rows, numbers and names can still be
// built; its value cells are left blank below.
void CompareDialog::fillTable() {
  static const RegisterImage empty{};
  const auto rows = compareImages(images_[0].value_or(empty), images_[1].value_or(empty), sources_.names);
  table_->setRowCount(static_cast<int>(rows.size()));
  int differing = 0;
  differs_.assign(rows.size(), false);
  for (int r = 0; r < table_->rowCount(); ++r) {
    const CompareRow& row = rows[static_cast<std::size_t>(r)];
    // Both images must be present, otherwise the whole table would be marked against the empty
    // one.
    const bool differs = images_[0] && images_[1] && row.differs;
    differing += differs;
    differs_[static_cast<std::size_t>(r)] = differs;
    auto* number = new QTableWidgetItem(QString::number(row.left.number));
    // Leaves out the first and last entries of the block: with a BlockLength of 34, numbers 1 to
    // 32 can be copied.
    const bool copyable = row.left.number > 0 && row.left.number < static_cast<int>(BlockLength) - 1;
    number->setFlags(copyable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
    // Differing rows start ticked. Each refill sets the ticks anew, so ticks changed by hand do
    // not survive a refresh.
    if (copyable) number->setCheckState(differs ? Qt::Checked : Qt::Unchecked);
    // The table takes ownership of the item and deletes the one it replaces, so refilling does not
    // leak.
    table_->setItem(r, 0, number);
    table_->setItem(r, 1, new QTableWidgetItem(fromUtf8(row.left.name)));
    const RegisterRow* sides[2] = {&row.left, &row.right};
    for (int side = 0; side < 2; ++side) {
      const RegisterRow& v = *sides[side];
      auto* shown = new QTableWidgetItem(images_[side] ? fromUtf8(v.shown) : QString());
      if (images_[side] && !v.meaning.empty()) shown->setToolTip(fromUtf8(v.meaning));
      table_->setItem(r, 2 + side, shown);
    }
    for (int c = 0; c < 4; ++c) table_->item(r, c)->setBackground(differs ? kDiffers : QColor(Qt::white));
  }
  summary_->setText(text(RegisterMsg::CompareDiffering, {counted(differing, Counted::Registers)}));
  // Hiding belongs to the row position, not its content, so the filter is applied again to the new
  // flags.
  showOnlyDiffering(onlyDiffering_->isChecked());
}

// Works from the flags of the last fill, so toggling the box reads no source again and keeps the
// ticks.
void CompareDialog::showOnlyDiffering(bool only) {
  for (int r = 0; r < table_->rowCount(); ++r)
    table_->setRowHidden(r, only && !differs_[static_cast<std::size_t>(r)]);
}

// The ticked registers of the left image go into the screen's image, as unsent changes.
void CompareDialog::CompareCopyClick() {
  if (!images_[0]) return;
  // Starts from the screen's current image, so registers that are not ticked keep their values.
  RegisterImage screen = sources_.screen();
  int copied = 0;
  for (int r = 0; r < table_->rowCount(); ++r) {
    const QTableWidgetItem* number = table_->item(r, 0);
    // CompareCopyClick() recognises uncopyable rows by the missing checkable flag set in
    // fillTable(). Hidden rows are not skipped: a tick counts there too.
    if (!(number->flags() & Qt::ItemIsUserCheckable) || number->checkState() != Qt::Checked) continue;
    // The row index serves as the register index on both sides, so the rows must stay in block
    // order; sorting the table would copy the wrong registers.
    screen[static_cast<std::size_t>(r)] = (*images_[0])[static_cast<std::size_t>(r)];
    ++copied;
  }
  sources_.applyToScreen(screen, ImageSource::CompareCopy);
  refresh();
  // Counts ticked rows, including those whose value was already the same.
  summary_->setText(text(WindowMsg::CompareCopied, {std::to_string(copied)}));
}

void CompareDialog::ExportTextClick() {
  if (!images_[0]) return;
  const QString path = prompter_.saveFileName({text(WindowMsg::CompareExport),
                                               text(WindowMsg::TextFileFilter),
                                               sources_.folder,
                                               {},
                                               QStringLiteral("txt")});
  if (path.isEmpty()) return;
  // Binary mode keeps the line ends exactly as registerText() made them; an existing file is
  // replaced.
  std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
  out << registerText(*images_[0], sources_.names);
  // Pushes buffered text out before the test below, which then catches a failed write as well as a
  // failed open.
  out.flush();
  if (!out) prompter_.error(text(WindowMsg::TextCannotWrite, {path.toStdString(), systemErrorText(errno)}));
}

void CompareDialog::ImportTextClick() {
  const QString path = prompter_.openFileName(
      {text(WindowMsg::CompareImport), text(WindowMsg::TextFileFilter), sources_.folder, {}, {}});
  if (path.isEmpty()) return;
  if (!QFileInfo(path).isFile())
    return prompter_.error(
        text(WindowMsg::TextCannotRead,
             {path.toStdString(), message(SettingsMsg::FileNotRegular, {path.toStdString()})}));
  const auto content = readFilePrefix(path.toStdString(), MaxTextBytes);
  if (!content)
    return prompter_.error(text(WindowMsg::TextCannotRead, {path.toStdString(), systemErrorText(errno)}));
  // Taken before anything is applied, since the count of changes below needs the old values.
  const RegisterImage before = sources_.screen();
  const RegisterTextRead read = readRegisterText(*content, before, sources_.names);
  // One bad line rejects the whole text: the screen's image is left as it was, and the message
  // names the line and the problem.
  if (!read.image) {
    refresh();  // the summary no longer speaks of an earlier import
    return prompter_.message(
        text(WindowMsg::Caution),
        text(WindowMsg::TextBadLine, {path.toStdString(), std::to_string(read.badLine), read.problem}));
  }
  sources_.applyToScreen(*read.image, ImageSource::TextImport);
  refresh();
  std::size_t changed = 0;
  // Covers the same registers as the copyable rows, without the first and last entries. Each
  // comparison adds 0 or 1, so a register given its old value is not counted.
  for (std::size_t n = 1; n + 1 < BlockLength; ++n) changed += before[n] != (*read.image)[n];
  summary_->setText(
      text(WindowMsg::TextImported, {QFileInfo(path).fileName().toStdString(), std::to_string(changed)}));
}

}  // namespace dravo
