// dravo-cli coach: a recorded drive judged from its file; what is not a recording, or is
// damaged before anything could be judged, is refused with exit 2.
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>

#include "core/live/datalog.h"
#include "core/registers/register_names.h"
#include "e2e/cli_fixture.h"

namespace dravo {
namespace {

// A recorded drive judged from its file: a region held at its MAX gives one proposal, in the
// table and as JSON; what is not a recording is refused with exit 2.
TEST_F(Cli, CoachJudgesARecordingAndRefusesWhatIsNotOne) {
  std::array<std::uint8_t, BlockLength> image{};
  image[0] = 0x01, image[33] = 0x03;
  image[reg::HraNapLambda] = 25, image[reg::VolDorMax] = 90, image[reg::VolDorMin] = 60;
  std::string text = datalogHeaderText({"0.1", "/dev/ttyUSB0", image});
  for (int i = 0; i <= 3000; ++i)
    text += datalogRowLine({i * 10, "2026-12-16T10:00:00.000", 20, 10, 90, LoadRegion::Idle, -1});
  std::ofstream(dir / "drive.csv", std::ios::binary) << text;

  const Result table = run({"coach", "drive.csv"});
  ASSERT_EQ(table.code, 0) << table.err;
  EXPECT_NE(table.out.find("VolDorMax"), std::string::npos) << table.out;
  const Result json = run({"coach", "drive.csv", "--json"});
  ASSERT_EQ(json.code, 0) << json.err;
  const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
  EXPECT_EQ(doc["regions"].toObject()["idle"].toObject()["verdict"].toString(), "heldAtMax");
  const QJsonArray proposals = doc["suggestions"].toArray();
  ASSERT_EQ(proposals.size(), 1);
  const QJsonObject p = proposals[0].toObject();
  EXPECT_EQ(p["register"].toInt(), reg::VolDorMax);
  EXPECT_EQ(p["name"].toString(), "VolDorMax");
  EXPECT_EQ(p["from"].toInt(), 90);
  EXPECT_EQ(p["to"].toInt(), 105);
  EXPECT_FALSE(p["why"].toString().isEmpty());

  std::ofstream(dir / "notes.csv") << "just some text\n";
  for (const char* file : {"notes.csv", "missing.csv"}) EXPECT_EQ(run({"coach", file}).code, 2) << file;
  // Damaged at its first row: where it is damaged, not "not a recording".
  std::ofstream(dir / "damaged.csv", std::ios::binary)
      << datalogHeaderText({"0.1", "/dev/ttyUSB0", image})
      << "0,2026-12-16T10:00:00.000,20,10,90,0.20,0.40,Vol,,yes\n";
  const Result damaged = run({"coach", "damaged.csv"});
  EXPECT_EQ(damaged.code, 2);
  EXPECT_NE(damaged.err.find("poškozený na řádku 3"), std::string::npos) << damaged.err;
  // A line without end is damaged where it begins, not read whole; a pipe is not read at all.
  std::ofstream(dir / "endless.csv", std::ios::binary)
      << datalogHeaderText({"0.1", "/dev/ttyUSB0", image}) << std::string(1 << 20, '7');
  const Result endless = run({"coach", "endless.csv"});
  EXPECT_EQ(endless.code, 2);
  EXPECT_NE(endless.err.find("řádku 3"), std::string::npos) << endless.err;
  ASSERT_EQ(::mkfifo((dir / "pipe.csv").c_str(), 0600), 0);
  const Result pipe = run({"coach", "pipe.csv"});  // would wait for a writer for ever
  EXPECT_EQ(pipe.code, 2);
  EXPECT_NE(pipe.err.find("není obyčejný soubor"), std::string::npos) << pipe.err;
}

}  // namespace
}  // namespace dravo
