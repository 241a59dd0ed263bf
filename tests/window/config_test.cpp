/*
 * Drives saving and loading of the register image as a .cfg file: through the two buttons, through
 * a double click in the file list, and with files that are damaged, missing, unusual or cannot be
 * written. The fake prompter stands in for the dialogs, so a test queues its answer before the
 * click that asks for it; a click with no answer queued counts as a cancel. The outcome is then
 * read from the shared image, the window title, the list and what the prompter recorded. Files a
 * test writes itself do not show in the list until the window reads the folder again.
 */
#include <sys/stat.h>

#include <QListWidget>

#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ConfigFiles : public WindowTest {
 protected:
  // Takes the bytes of the start off the line, so that a later sent().empty() speaks only of what
  // the test did.
  void SetUp() override {
    start();
    sent();
  }
  // An empty name gives the folder with its trailing slash, to which a name can be appended as a
  // QString.
  QString data(const char* name) { return QString::fromStdString((dir / "data" / name).string()); }
  // The name goes to the file system as raw bytes, so it need not be valid UTF-8.
  void writeFile(const char* name, const Bytes& bytes) {
    std::ofstream(dir / "data" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // The old window is gone before the new one reads the folder. What this start sends stays on the
  // line, unlike in SetUp.
  void restart() {
    w.reset();
    start();
  }
  QString title(const QString& name) { return QStringLiteral("Morvin Dravo 2.0   -->  ") + name; }
  // The confirmation dialog's answer must be queued before the call. A failed ASSERT leaves only
  // this helper, and the test goes on without the double click.
  void doubleClickListed(const char* name) {
    auto* list = c<QListWidget>("FLB");
    const auto items = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    list->setCurrentItem(items[0]);
    doubleClickFileList();
  }
};

TEST_F(ConfigFiles, SaveThenBothOpenPathsRoundTrip) {
  // Three registers are set straight in the image and one through its control; the file has to
  // carry both kinds.
  auto& image = w->parts().model.image.block();
  image[4] = 0x5A;
  image[16] = 0xA5;
  image[20] = 0x3C;
  c<SpinEdit>("TPSMaly")->setValue(120);
  prompter.saveAnswers.push_back(data("golf.cfg"));
  QTest::mouseClick(c("Button24"), Qt::LeftButton);
  ASSERT_EQ(prompter.saveDialogs.size(), 1u);
  const FileDialogSpec& spec = prompter.saveDialogs[0];
  EXPECT_EQ(spec.title, "Uložit konfiguraci do souboru");
  EXPECT_EQ(spec.filter, "*.cfg");
  EXPECT_EQ(spec.defaultExtension, "cfg");
  EXPECT_EQ(spec.fileName, "Novy.cfg");
  EXPECT_EQ(w->windowTitle(), title(data("golf.cfg")));
  // The first byte 0x01, 32 registers and the closing 0x03.
  EXPECT_EQ(fs::file_size(dir / "data" / "golf.cfg"), 34u);
  EXPECT_EQ(c<QListWidget>("FLB")->count(), 1);  // listed at once

  // A copy, because image refers to the live block that the next line clears. Bytes 0 and 33 are
  // left alone, so the frame stays valid.
  const Bytes saved(image.bytes().begin(), image.bytes().end());
  for (int n = 1; n <= 32; ++n) image[n] = 0;
  prompter.openAnswers.push_back(data("golf.cfg"));
  QTest::mouseClick(c("Button23"), Qt::LeftButton);
  EXPECT_EQ(prompter.openDialogs.back().title, "Vyber soubor s konfigurací");
  EXPECT_EQ(Bytes(image.bytes().begin(), image.bytes().end()), saved);
  EXPECT_EQ(c<SpinEdit>("TPSMaly")->value(), 120);

  // Cleared again, or the first load's result would satisfy the check for the second path.
  for (int n = 1; n <= 32; ++n) image[n] = 0;
  prompter.openAnswers.push_back(data("golf.cfg"));
  doubleClickListed("golf.cfg");
  EXPECT_EQ(Bytes(image.bytes().begin(), image.bytes().end()), saved);
  EXPECT_TRUE(sent().empty());  // loading sends nothing
}

TEST_F(ConfigFiles, LongerFilesLoadFromTheirFirst34Bytes) {
  Bytes b = block();
  b[reg::TPSVol] = 33;
  // Byte 33 is still 0x03 while the file's last byte is 0xEE: a check of the file's end instead of
  // byte 33 would refuse it.
  b.resize(50, 0xEE);
  writeFile("long.cfg", b);
  prompter.openAnswers.push_back(data("long.cfg"));
  press("Button23");
  EXPECT_EQ(w->parts().model.image.block()[reg::TPSVol], 33);
  EXPECT_EQ(w->parts().model.image.block()[33], 0x03);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ConfigFiles, DamagedFilesChangeNothingButTheName) {
  w->parts().model.image.block()[reg::TPSVol] = 7;
  // One fault per file: a wrong first byte, a wrong last byte, and right ends with only 2 bytes.
  // The 7 in TPSVol shows that none reached the image.
  Bytes badFirst = block(0x02), badLast = block();
  badLast[33] = 0x04;
  writeFile("first.cfg", badFirst);
  writeFile("last.cfg", badLast);
  writeFile("short.cfg", {0x01, 0x03});
  for (const char* name : {"first.cfg", "last.cfg", "short.cfg"}) {
    prompter.messages.clear();
    prompter.openAnswers.push_back(data(name));
    press("Button23");
    ASSERT_EQ(prompter.messages.size(), 1u) << name;
    EXPECT_EQ(prompter.messages[0].caption, "Chyba");
    EXPECT_EQ(prompter.messages[0].text, "Poškozený konfigurační soubor!");
    EXPECT_EQ(w->parts().model.image.block()[reg::TPSVol], 7);
    EXPECT_EQ(w->parts().model.image.block()[0], 0x01);
    EXPECT_EQ(w->windowTitle(), title(data(name)));  // the next save proposes it
  }
  // No answer is queued: the dialog is cancelled, but the name it proposed is recorded.
  press("Button24");
  EXPECT_EQ(prompter.saveDialogs.back().fileName, data("short.cfg"));
}

TEST_F(ConfigFiles, AFileThatCannotBeReadIsNamed) {
  prompter.openAnswers.push_back(data("missing.cfg"));
  press("Button23");
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains("missing.cfg"));
  EXPECT_EQ(w->parts().model.image.block()[33], 0x03);
}

TEST_F(ConfigFiles, AFailedSaveKeepsTheOldFileImageAndList) {
  // Written after the start and therefore not listed: a list read again would count at least 1, so
  // the 0 below proves it was not.
  writeFile("keep.cfg", block());
  fs::create_directory(dir / "data" / "folder.cfg");  // cannot be replaced by a file
  w->parts().model.image.block()[reg::TPSVol] = 9;
  const QString title = w->windowTitle();
  prompter.saveAnswers.push_back(data("folder.cfg"));
  press("Button24");
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains("folder.cfg"));
  EXPECT_TRUE(fs::is_directory(dir / "data" / "folder.cfg"));
  EXPECT_EQ(w->parts().model.image.block()[reg::TPSVol], 9);
  EXPECT_EQ(c<QListWidget>("FLB")->count(), 0);  // not read again
  EXPECT_EQ(w->windowTitle(), title);            // named after no file that was not written
  EXPECT_EQ(w->parts().model.configFileName(), "Novy.cfg");
  press("Button24");
  EXPECT_EQ(prompter.saveDialogs.back().fileName, QStringLiteral("Novy.cfg"));  // nor proposed next
}

TEST_F(ConfigFiles, ACancelledListConfirmationChangesNothing) {
  writeFile("a.cfg", block());
  press("Button24");  // refresh the list by a cancelled save: nothing changes
  // This save goes through and reads the folder again, so a.cfg can be found in the list.
  prompter.saveAnswers.push_back(data("b.cfg"));
  press("Button24");
  const QString before = w->windowTitle();
  doubleClickListed("a.cfg");  // cancelled
  EXPECT_EQ(w->windowTitle(), before);
  press("Button24");
  EXPECT_EQ(prompter.saveDialogs.back().fileName, data("b.cfg"));  // the name the title shows
}

TEST_F(ConfigFiles, TheFilePickedInTheConfirmationIsTheOneRead) {
  Bytes a = block(), b = block();
  // The values tell the files apart: a.cfg is double-clicked but b.cfg picked, so 22 must arrive.
  // The later 11 proves a fresh load, since the image held 22.
  a[reg::CasIgnLambdy] = 11;
  b[reg::CasIgnLambdy] = 22;
  writeFile("a.cfg", a);
  writeFile("b.cfg", b);
  restart();  // the list is read at start
  prompter.openAnswers.push_back(data("b.cfg"));
  doubleClickListed("a.cfg");
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 22);
  EXPECT_EQ(w->windowTitle(), title(data("b.cfg")));
  c<QListWidget>("FLB")->setCurrentItem(nullptr);
  prompter.openAnswers.push_back(data("a.cfg"));
  doubleClickFileList();  // nothing selected: the dialog's pick
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 11);
}

TEST_F(ConfigFiles, AFifoOrAWindowsNameInTheDataFolder) {
  // Opening a FIFO for reading normally blocks until someone writes, and nobody does here: without
  // the refusal the test would hang.
  ASSERT_EQ(::mkfifo((dir / "data" / "x.cfg").c_str(), 0644), 0);
  prompter.openAnswers.push_back(data("x.cfg"));
  press("Button23");  // refused at once, the window goes on
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains(QStringLiteral("není obyčejný soubor")));
  Bytes b = block();
  b[reg::CasIgnLambdy] = 33;
  // The byte 0x8A is Š in Windows-1250 and not valid UTF-8 by itself. The escape ends there only
  // because k is no hex digit. The name shown must lead back to the file with the raw byte.
  writeFile("\x8Akoda.cfg", b);  // "Škoda.cfg" from an old Windows PC
  restart();
  const auto items = c<QListWidget>("FLB")->findItems(QStringLiteral("Škoda.cfg"), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  c<QListWidget>("FLB")->setCurrentItem(items[0]);
  prompter.openAnswers.push_back(data("") + QStringLiteral("Škoda.cfg"));
  doubleClickFileList();
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 33);
  EXPECT_EQ(w->windowTitle(), title(data("") + QStringLiteral("Škoda.cfg")));
}

TEST_F(ConfigFiles, LoadingKeepsTheTpsDirection) {
  Bytes b = block();
  b[reg::TPSST] = 0x00;  // falling
  writeFile("fall.cfg", b);
  prompter.openAnswers.push_back(data("fall.cfg"));
  press("Button23");
  // The loaded byte says falling, yet the model's direction stays rising; the radio button below
  // follows the byte, so the two may differ after a load.
  EXPECT_TRUE(w->parts().model.image.tpsRising());
  c<QTabWidget>("PageControl1")->setCurrentIndex(3);  // the status page shows the stored bits
  EXPECT_TRUE(c<QRadioButton>("Klesajici")->isChecked());
}

}  // namespace
}  // namespace dravo::testing
