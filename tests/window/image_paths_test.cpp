// Every way a whole register image reaches the screen, driven as the technician does it: what
// the TPS direction, the highlighted region, the unsent marks and the restore points become.
#include <QPushButton>
#include <fstream>

#include "core/configfiles/config_file.h"
#include "core/registers/register_text.h"
#include "window/dialogs/compare_dialog.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

class ImagePaths : public WindowTest {
 protected:
  void SetUp() override {
    start();  // the unit's block at connection: TPS rising
    sent();
  }
  // Thresholds 50, 150, 200, TPS falling: a reading of 100 is idle when falling, small when
  // rising.
  std::vector<std::uint8_t> falling() {
    std::vector<std::uint8_t> b = block();
    b[reg::TPSVol] = 50, b[reg::TPSMaly] = 150, b[reg::TPSVelky] = 200;
    b[reg::TPSST] = 0x00;
    return b;
  }
  RegisterImage fallingImage() {
    RegisterImage image;
    const auto b = falling();
    std::copy(b.begin(), b.end(), image.begin());
    return image;
  }
  std::string fallingFile() {
    const fs::path path = dir / "data" / "falling.cfg";
    EXPECT_TRUE(saveConfigFile(path.string(), fallingImage()).empty());
    return path.string();
  }
  std::size_t backups() {
    // With an error code, walking a missing folder yields nothing instead of throwing, so a zaloha
    // folder not made yet counts as 0.
    std::error_code ec;
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir / "data" / "zaloha", ec))
      n += e.path().extension() == ".cfg";
    return n;
  }
  CompareDialog* compare() {
    menu("Compare");
    return qobject_cast<CompareDialog*>(onScreen<CompareDialog>("CompareDialog"));
  }
};

// Each path brings the same image, whose TPSST of 0x00 says falling, to a window that learned
// rising at connection. Only the block read from the unit turns the direction, so a reading of 100
// is Idle there and SmallLoad after the file, the copy and the import. Those three also add no
// restore point and mark the field as unsent, because the unit does not hold the new values yet.
TEST_F(ImagePaths, OnlyTheUnitsOwnBlockSetsTheTpsDirection) {
  struct Path {
    const char* name;
    std::function<void()> bring;
    bool rising;
    LoadRegion region;  // of a reading of 100
    std::size_t restorePoints;
    bool unsent;
  };
  const Path paths[] = {
      {"Načti z ŘJ", [this] { readBlock(falling()); }, false, LoadRegion::Idle, 1, false},
      {"a file opened",
       [this] {
         // The answer is queued before the click, because the file prompt takes it while the click
         // is being handled.
         prompter.openAnswers.push_back(QString::fromStdString(fallingFile()));
         c<QPushButton>("Button23")->click();
       },
       true, LoadRegion::SmallLoad, 0, true},
      {"a compare copy",
       [this] {
         CompareDialog* dialog = compare();
         dialog->chooseFile(0, QString::fromStdString(fallingFile()));
         child<QPushButton>(dialog, "CompareCopy")->click();
       },
       true, LoadRegion::SmallLoad, 0, true},
      {"a text imported",
       [this] {
         const fs::path text = dir / "falling.txt";
         // The unnamed stream is destroyed at the end of this statement, so the text is flushed
         // and closed before the import opens it.
         std::ofstream(text, std::ios::binary)
             << registerText(fallingImage(), w->parts().model.settings.RegisterNames);
         prompter.openAnswers.push_back(QString::fromStdString(text.string()));
         child<QPushButton>(compare(), "ImportText")->click();
       },
       true, LoadRegion::SmallLoad, 0, true},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    // The window goes before its folder, and both are new for each path, so no direction, unsent
    // mark or restore point carries over from the path before.
    w.reset();
    fs::remove_all(dir / "data");
    start();
    sent();
    // Taken after start-up, so that a file kept from the block at connection is not counted for
    // the path.
    const std::size_t before = backups();
    path.bring();
    live(100, 20, 50);
    EXPECT_EQ(w->parts().model.image.tpsRising(), path.rising);
    EXPECT_EQ(w->parts().readout.highlighted(), path.region);
    EXPECT_EQ(backups() - before, path.restorePoints);
    // Each path must deliver the threshold 150; without this check, a path that brought nothing
    // would also leave the direction rising.
    EXPECT_EQ(w->parts().model.image.block()[reg::TPSMaly], 150);
    EXPECT_EQ(c("TPSMaly")->property("unsent").toBool(), path.unsent);
    EXPECT_TRUE(prompter.errors.empty());
  }
}

}  // namespace
}  // namespace dravo::testing
