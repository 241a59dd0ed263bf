// Register images beyond load and save: restore points of every block from the unit, the
// compare dialog with its copy, text export and import, and the service report.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <fstream>
#include <sstream>

#include "core/configfiles/config_file.h"
#include "core/registers/register_text.h"
#include "window/dialogs/compare_dialog.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

class Images : public WindowTest {
 protected:
  void SetUp() override {
    start();
    sent();
  }
  fs::path backups() { return dir / "data" / "zaloha"; }
  std::size_t backupCount() {
    // The error code turns a missing folder into an empty walk, so the count before the first
    // backup is 0 rather than an exception.
    std::error_code ec;
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(backups(), ec)) n += e.path().extension() == ".cfg";
    return n;
  }
  std::vector<std::uint8_t> blockWith(int reg, std::uint8_t value) {
    auto b = block();
    b[static_cast<std::size_t>(reg)] = value;
    return b;
  }
  // No block at connection, so that the test's own reads are the only ones.
  void restartWithASilentUnit() {
    // The window is destroyed before its folder is removed, and unitAtStart is cleared before
    // start() brings up the next window. Backups left by the start in SetUp go with the folder, so
    // the counts begin at zero.
    w.reset();
    fs::remove_all(dir / "data");
    unitAtStart.reset();
    start();
  }
  CompareDialog* openCompare() {
    menu("Compare");
    auto* dialog = qobject_cast<CompareDialog*>(onScreen<CompareDialog>("CompareDialog"));
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  static std::string fileText(const fs::path& p) {
    // Binary mode keeps line ends and PDF bytes as they are on disk, which the exact comparisons
    // need.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Whether a file is added depends on the block's content, not on the read: the values 25, 25 and
// 30 leave one, one and two files.
TEST_F(Images, EveryNewBlockFromTheUnitIsKeptOnce) {
  restartWithASilentUnit();
  readBlock(blockWith(reg::HraNapLambda, 25));
  ASSERT_EQ(backupCount(), 1u);
  readBlock(blockWith(reg::HraNapLambda, 25));  // the same again: no new file
  EXPECT_EQ(backupCount(), 1u);
  readBlock(blockWith(reg::HraNapLambda, 30));
  EXPECT_EQ(backupCount(), 2u);
  for (const auto& e : fs::directory_iterator(backups()))  // ordinary *.cfg files
    EXPECT_EQ(loadConfigFile(e.path().string()).status, ConfigLoadStatus::Loaded);
}

TEST_F(Images, ABackupThatCannotBeWrittenIsToldAndTheWorkGoesOn) {
  restartWithASilentUnit();
  // A file stream does not create its parent folder, so data has to exist first. The plain file
  // then occupies the name zaloha, and no folder can be made under it.
  fs::create_directories(dir / "data");
  std::ofstream(backups()) << "a file where the folder should be";
  readBlock(blockWith(reg::HraNapLambda, 25));
  EXPECT_TRUE(
      c<QStatusBar>("StatusBar")->toolTip().startsWith(QStringLiteral("Zálohu registrů do ")));  // whole
  // The failure stays in the status bar; no error prompt interrupts the read.
  EXPECT_TRUE(prompter.errors.empty());
  EXPECT_EQ(w->parts().model.image.block()[reg::HraNapLambda], 25);  // the block was taken all the same
}

TEST_F(Images, CompareMarksDifferencesAndCopiesChosenRegistersAsUnsent) {
  readBlock(blockWith(reg::HraNapLambda, 25));
  // The two images differ in two registers, 40 against 25 and 90 against 0, which is the count of
  // 2 in the summary.
  auto other = blockWith(reg::HraNapLambda, 40);
  other[reg::VolDorMax] = 90;
  const fs::path base = dir / "data" / "base.cfg";
  // The span has a fixed length, so the vector must hold at least BlockLength bytes. An empty
  // string as the result means that the file was saved.
  ASSERT_EQ(
      saveConfigFile(base.string(), std::span<const std::uint8_t, BlockLength>(other.data(), BlockLength)),
      "");
  CompareDialog* dialog = openCompare();
  dialog->chooseFile(0, QString::fromStdString(base.string()));  // left: the base file; right: the unit
  auto* table = child<QTableWidget>(dialog, "CompareTable");
  // Rows are indexed by register number. Column 0 holds the tick, 1 the name, 2 the left value and
  // 3 the right one.
  EXPECT_EQ(table->item(reg::HraNapLambda, 1)->text(), QStringLiteral("granica lambdy"));
  EXPECT_EQ(table->item(reg::HraNapLambda, 2)->text(), QStringLiteral("40"));
  EXPECT_EQ(table->item(reg::HraNapLambda, 3)->text(), QStringLiteral("25"));
  EXPECT_EQ(child<QLabel>(dialog, "CompareSummary")->text(), QStringLiteral("Liší se 2 registry"));
  // Differing rows start ticked, and the copy takes the ticked ones from the left side to the
  // screen. Without its tick VolDorMax keeps its 0, so 40 in place of 25 is the only unsent
  // change.
  table->item(reg::VolDorMax, 0)->setCheckState(Qt::Unchecked);  // only the lambda threshold
  QTest::mouseClick(child<QPushButton>(dialog, "CompareCopy"), Qt::LeftButton);
  EXPECT_EQ(w->parts().model.image.block()[reg::HraNapLambda], 40);
  EXPECT_EQ(w->parts().model.image.block()[reg::VolDorMax], 0);
  EXPECT_EQ(c<QLabel>("EditStatus")->text(), QStringLiteral("Neodeslané změny: 1"));
}

// Rows of one height (a status register's bits on one line, their meaning in a tooltip), the
// differing rows alone on request, and a dialog that fits a small screen.
TEST_F(Images, CompareRowsAreEvenAndCanShowOnlyWhatDiffers) {
  auto unit = blockWith(reg::HraNapLambda, 25);
  unit[reg::LAMST] = 0x35;
  readBlock(unit);
  // LAMST is equal on both sides: its row serves for the height and text checks first, and then as
  // one that the filter has to hide and give back.
  auto other = unit;
  other[reg::HraNapLambda] = 40;
  const fs::path base = dir / "data" / "base.cfg";
  ASSERT_EQ(
      saveConfigFile(base.string(), std::span<const std::uint8_t, BlockLength>(other.data(), BlockLength)),
      "");
  CompareDialog* dialog = openCompare();
  dialog->chooseFile(0, QString::fromStdString(base.string()));
  auto* table = child<QTableWidget>(dialog, "CompareTable");
  EXPECT_EQ(table->rowHeight(reg::LAMST), table->rowHeight(reg::HraNapLambda));
  EXPECT_FALSE(table->item(reg::LAMST, 2)->text().contains(QLatin1Char('\n')));
  EXPECT_FALSE(table->item(reg::LAMST, 2)->toolTip().isEmpty());
  EXPECT_LE(dialog->height(), 768 - 80);  // a 1366x768 screen, less a title bar and a panel
  child<QCheckBox>(dialog, "OnlyDiffering")->setChecked(true);
  // Filtering hides rows without removing them, so r is still the register number and only the row
  // of HraNapLambda may stay visible.
  for (int r = 0; r < table->rowCount(); ++r) EXPECT_EQ(table->isRowHidden(r), r != reg::HraNapLambda) << r;
  child<QCheckBox>(dialog, "OnlyDiffering")->setChecked(false);
  EXPECT_FALSE(table->isRowHidden(reg::LAMST));
}

TEST_F(Images, TextExportAndImportThroughTheDialog) {
  readBlock(blockWith(reg::HraNapLambda, 25));
  CompareDialog* dialog = openCompare();  // left: the screen
  const fs::path text = dir / "image.txt";
  prompter.saveAnswers.push_back(QString::fromStdString(text.string()));
  QTest::mouseClick(child<QPushButton>(dialog, "ExportText"), Qt::LeftButton);
  EXPECT_EQ(fileText(text),
            registerText(imageOf(w->parts().model.image.block()), w->parts().model.settings.RegisterNames));

  // The first line alone would be valid and set 30, but the second gives LAMST as 2 where eight
  // bits are expected. A file is taken whole or not at all, so the register must still hold 25
  // afterwards.
  std::ofstream(dir / "bad.txt") << "6\tgranica lambdy\t30\n7\tLAMST\t2\n";
  prompter.openAnswers.push_back(QString::fromStdString((dir / "bad.txt").string()));
  QTest::mouseClick(child<QPushButton>(dialog, "ImportText"), Qt::LeftButton);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("řádek 2: hodnota „2“ není osm bitů")));
  EXPECT_EQ(w->parts().model.image.block()[reg::HraNapLambda], 25);  // nothing changed

  // A file may list a single register. The others keep their values, and 30 against the unit's 25
  // is the one change reported and left unsent.
  std::ofstream(dir / "good.txt") << "6\tgranica lambdy\t30\n";
  prompter.openAnswers.push_back(QString::fromStdString((dir / "good.txt").string()));
  QTest::mouseClick(child<QPushButton>(dialog, "ImportText"), Qt::LeftButton);
  EXPECT_EQ(w->parts().model.image.block()[reg::HraNapLambda], 30);
  EXPECT_EQ(c<QLabel>("EditStatus")->text(), QStringLiteral("Neodeslané změny: 1"));
  auto* summary = child<QLabel>(dialog, "CompareSummary");
  EXPECT_EQ(summary->text(),
            QStringLiteral("Obraz registrů převzat z good.txt: změněno registrů 1 (zatím neodeslané)."));

  prompter.openAnswers.push_back(QString::fromStdString((dir / "bad.txt").string()));
  QTest::mouseClick(child<QPushButton>(dialog, "ImportText"), Qt::LeftButton);
  EXPECT_FALSE(summary->text().contains(QStringLiteral("good.txt")));  // refused: no earlier file named
}

TEST_F(Images, TheServiceReportIsAPdfWithTheDiagnosticsAndTheImage) {
  // With nothing to report the click ends in a message. The single opened document counted further
  // down shows that this click opened none.
  QTest::mouseClick(c("ReportButton"), Qt::LeftButton);
  ASSERT_EQ(prompter.messages.size(), 1u);  // nothing read yet: nothing to report
  readBlock(blockWith(reg::HraNapLambda, 25));
  auto diag = block(0x02);
  diag[1] = 21;  // version
  // The report draws on two separate answers of the unit: the register image read above and the
  // diagnostics requested here, whose version 21 is looked for in the text.
  QTest::mouseClick(c("Button28"), Qt::LeftButton);
  answerTwice(diag);
  QTest::mouseClick(c("ReportButton"), Qt::LeftButton);
  const fs::path pdf = dir / "data" / "servisni-zprava_2026-12-15.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  ASSERT_EQ(openedDocuments.size(), 1u);
  EXPECT_EQ(openedDocuments[0].toStdString(), pdf.string());
  EXPECT_EQ(fileText(pdf).substr(0, 5), "%PDF-");
  // The customer's name and phone may be on it: the owner's alone.
  EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // The words are looked for in the extracted text, since a PDF need not store them readably in
  // its raw bytes. The 0x19 expected there is the lambda threshold 25 in hexadecimal.
  const QString text = pdfText(QString::fromStdString(pdf.string()));
  for (const char* expected :
       {"Servisní zpráva", "15.12.2026", "versia", "21", "bogata", "granica lambdy", "0x19"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The file name is built from the day, so another report on that day takes the suffix _2 instead
  // of the same name.
  QTest::mouseClick(c("ReportButton"), Qt::LeftButton);  // a second one the same day
  EXPECT_TRUE(fs::exists(dir / "data" / "servisni-zprava_2026-12-15_2.pdf"));
}

}  // namespace
}  // namespace dravo::testing
