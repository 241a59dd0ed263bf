// dravo-cli against the simulated unit on a pseudo-terminal: every command's output, files
// and exit code, and bad usage and bad files as a table.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/configfiles/backups.h"
#include "core/configfiles/config_file.h"
#include "core/history/history_records.h"
#include "core/live/datalog.h"
#include "core/registers/register_text.h"
#include "core/settings/settings.h"
#include "e2e/cli_fixture.h"
#include "sim/pty_server.h"
#include "support/folders.h"
#include "support/history_holder.h"

namespace dravo {
namespace {

TEST_F(Cli, ReadWritesTheUnitsBlockOrPrintsItsReadableForm) {
  const Result toFile = run({QStringLiteral("read"), port(), QStringLiteral("-o"), path("unit.cfg")});
  ASSERT_EQ(toFile.code, 0) << toFile.err;
  EXPECT_FALSE(fs::exists(dir / "data"));  // a read changes nothing: no restore point, no folder
  EXPECT_EQ(loadConfigFile((dir / "unit.cfg").string()).block, unitRam());
  const Result toText = run({QStringLiteral("read"), port()});
  ASSERT_EQ(toText.code, 0) << toText.err;
  const RegisterTextRead back =
      readRegisterText(toText.out, RegisterImage{}, defaultSettings().RegisterNames);
  ASSERT_TRUE(back.image) << back.problem;
  EXPECT_EQ(*back.image, unitRam());
  EXPECT_EQ(run({QStringLiteral("show"), path("unit.cfg")}).out, toText.out);
}

TEST_F(Cli, WriteSendsVerifiesAndCopiesToEeprom) {
  RegisterImage image = unitRam();
  image[reg::HraNapLambda] = 33;
  ASSERT_EQ(saveConfigFile((dir / "tuned.cfg").string(), image), "");
  const Result written =
      run({QStringLiteral("write"), path("tuned.cfg"), port(), QStringLiteral("--eeprom")});
  ASSERT_EQ(written.code, 0) << written.err;
  EXPECT_EQ(unitRam()[reg::HraNapLambda], 33);
  unit.withUnit([](sim::SimulatedUnit& u) { EXPECT_EQ(u.eeprom()[reg::HraNapLambda], 33); });
}

// The unit's block is kept under data/zaloha first; where it cannot be, nothing is changed
// unless --no-backup says so.
TEST_F(Cli, WriteAndResetKeepTheUnitsBlockFirst) {
  const RegisterImage before = unitRam();
  RegisterImage image = before;
  image[reg::HraNapLambda] = 33;
  ASSERT_EQ(saveConfigFile((dir / "tuned.cfg").string(), image), "");
  ASSERT_EQ(run({QStringLiteral("write"), path("tuned.cfg"), port()}).code, 0);
  const fs::path backups = dir / "data" / "zaloha";
  const std::vector<std::string> kept = BackupFolder(backups.string()).backups();
  ASSERT_EQ(kept.size(), 2u);  // before, and as read back
  EXPECT_EQ(loadConfigFile((backups / kept[0]).string()).block, before);

  fs::remove_all(dir / "data");
  std::ofstream(dir / "data") << "a file where the folder should be";
  image[reg::HraNapLambda] = 44;
  ASSERT_EQ(saveConfigFile((dir / "tuned.cfg").string(), image), "");
  const Result refused = run({QStringLiteral("write"), path("tuned.cfg"), port()});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("--no-backup"), std::string::npos) << refused.err;
  EXPECT_EQ(unitRam()[reg::HraNapLambda], 33);  // nothing sent
  EXPECT_EQ(run({QStringLiteral("reset"), port(), QStringLiteral("--yes")}).code, 1);
  EXPECT_EQ(unitRam()[reg::HraNapLambda], 33);
  const Result forced =
      run({QStringLiteral("write"), path("tuned.cfg"), port(), QStringLiteral("--no-backup")});
  EXPECT_EQ(forced.code, 0) << forced.err;
  EXPECT_NE(forced.err.find("pokračuje se bez ní"), std::string::npos) << forced.err;  // said, not silent
  EXPECT_EQ(unitRam()[reg::HraNapLambda], 44);
}

// A unit that takes long to rewrite its RAM is asked until it answers: the reset was done,
// and what it left is kept.
TEST_F(Cli, AResetAnsweredLateIsDoneAndItsBlockKept) {
  unit.withUnit([](sim::SimulatedUnit& u) {
    sim::Registers tuned = sim::factoryDefaults();
    tuned[reg::VolDorMax] = 7;
    u.becomeAnotherUnit(tuned);
    u.setBusyAfterReset(12000);
  });
  const Result reset = run({QStringLiteral("reset"), port(), QStringLiteral("--yes")});
  EXPECT_EQ(reset.code, 0) << reset.err;
  const std::vector<std::string> kept = BackupFolder((dir / "data" / "zaloha").string()).backups();
  ASSERT_EQ(kept.size(), 2u);  // before the reset, and after it
  EXPECT_EQ(loadConfigFile((dir / "data" / "zaloha" / kept[1]).string()).block, unitRam());
}

// A zaloha that is a link to nowhere is named as such.
TEST_F(Cli, ABrokenBackupFolderLinkIsNamed) {
  fs::create_directories(dir / "data");
  fs::create_symlink(dir / "nowhere", dir / "data" / "zaloha");
  const Result refused = run({QStringLiteral("reset"), port(), QStringLiteral("--yes")});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("odkaz, který nikam nevede"), std::string::npos) << refused.err;
}

TEST_F(Cli, DiagnosticsAsTextAndAsJson) {
  const Result text = run({QStringLiteral("diag"), port()});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("przebieg: "), std::string::npos) << text.out;
  const Result json = run({QStringLiteral("diag"), port(), QStringLiteral("--json")});
  ASSERT_EQ(json.code, 0) << json.err;
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
  EXPECT_EQ(o[QStringLiteral("errors")][QStringLiteral("idle")][QStringLiteral("rich")].toInt(), 3);
  // Numbers as numbers, for scripts; the running times also in minutes; the date as ISO.
  for (const char* key : {"mileage", "version", "model", "productionYear", "serviceNumber",
                          "totalRunningMinutes", "lpgRunningMinutes"})
    EXPECT_TRUE(o[QLatin1String(key)].isDouble()) << key;
  EXPECT_EQ(o[QStringLiteral("productionYear")].toInt() / 100, 20);
  EXPECT_EQ(o[QStringLiteral("totalRunningMinutes")].toInteger(), 41237LL * 16 / 10);
  EXPECT_EQ(o[QStringLiteral("lastService")].toString(), QStringLiteral("2025-03-14"));
  EXPECT_EQ(o[QStringLiteral("lastServiceText")].toString(), QStringLiteral("14/03/25"));
}

TEST_F(Cli, LiveAsCsvIsADatalog) {
  const Result live = run({QStringLiteral("live"), port(), QStringLiteral("--seconds"), QStringLiteral("1"),
                           QStringLiteral("--csv")});
  ASSERT_EQ(live.code, 0) << live.err;
  const DatalogRead log = readDatalog(live.out);
  EXPECT_EQ(log.badLine, 0) << log.problem;
  EXPECT_GE(log.rows.size(), 1u);
  ASSERT_TRUE(log.header.image);
  EXPECT_EQ(*log.header.image, unitRam());
}

TEST_F(Cli, DiffNamesTheRegistersThatDiffer) {
  RegisterImage a = unitRam(), b = a;
  b[reg::HraNapLambda] = 40;
  ASSERT_EQ(saveConfigFile((dir / "a.cfg").string(), a), "");
  ASSERT_EQ(saveConfigFile((dir / "b.cfg").string(), b), "");
  const Result d = run({QStringLiteral("diff"), path("a.cfg"), path("b.cfg")});
  EXPECT_EQ(d.code, 1);  // they differ, as diff and cmp say it
  EXPECT_EQ(d.out, "6\tgranica lambdy\t" + std::to_string(a[reg::HraNapLambda]) + "\t40\n");
  const Result same = run({QStringLiteral("diff"), path("a.cfg"), path("a.cfg")});
  EXPECT_EQ(same.code, 0);
  EXPECT_EQ(same.out, "");
}

TEST_F(Cli, LiveEndsWithExit1WhenTheUnitFallsSilent) {
  QProcess cli;
  cli.setWorkingDirectory(QString::fromStdString(dir.string()));
  cli.start(QStringLiteral(DRAVO_CLI_PATH),
            {QStringLiteral("live"), port(), QStringLiteral("--seconds"), QStringLiteral("60")});
  ASSERT_TRUE(cli.waitForStarted(20000));
  ASSERT_TRUE(cli.waitForReadyRead(20000));  // frames flow
  unit.setMuted(true);
  ASSERT_TRUE(cli.waitForFinished(30000));  // long before its 60 s
  EXPECT_EQ(cli.exitCode(), 1);
  const std::string err = cli.readAllStandardError().toStdString();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("přestala odpovídat"), std::string::npos) << err;
}

TEST_F(Cli, ResetAndClearErrorsAreDoneAndChecked) {
  EXPECT_EQ(run({QStringLiteral("reset"), port()}).code, 2);  // not without --yes
  const Result reset = run({QStringLiteral("reset"), port(), QStringLiteral("--yes")});
  EXPECT_EQ(reset.code, 0) << reset.err;
  const Result cleared = run({QStringLiteral("clear-errors"), port()});
  EXPECT_EQ(cleared.code, 0) << cleared.err;
  const QJsonObject o =
      QJsonDocument::fromJson(
          QByteArray::fromStdString(run({QStringLiteral("diag"), port(), QStringLiteral("--json")}).out))
          .object();
  EXPECT_EQ(o[QStringLiteral("errors")][QStringLiteral("maximum")][QStringLiteral("lean")].toInt(), 0);
}

TEST_F(Cli, AUnitThatDoesNotAnswerAndAPortThatCannotOpen) {
  unit.setMuted(true);
  const Result silent = run({QStringLiteral("read"), port()});
  EXPECT_EQ(silent.code, 1);
  EXPECT_NE(silent.err.find(device), std::string::npos) << silent.err;
  // A change whose check gets no answer is dropped, and the command ends on it: nothing was sent.
  const Result reset = run({QStringLiteral("reset"), port(), QStringLiteral("--yes")});
  EXPECT_EQ(reset.code, 1);
  EXPECT_NE(reset.err.find("neodpověděla"), std::string::npos) << reset.err;
  const Result missing = run({QStringLiteral("diag"), QStringLiteral("--port"), path("no-such-port")});
  EXPECT_EQ(missing.code, 3);
  EXPECT_NE(missing.err.find("no-such-port"), std::string::npos) << missing.err;
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);
}

TEST_F(Cli, BadUsageAndBadFiles) {
  std::ofstream(dir / "short.cfg") << "too short";
  std::string longer(134, '\0');  // starts and ends as a block would at 0 and 33, but is longer
  longer[0] = 0x01;
  longer[33] = 0x03;
  std::ofstream(dir / "long.cfg", std::ios::binary) << longer;
  fs::create_directory(dir / "folder.cfg");
  ::mkfifo((dir / "fifo.cfg").c_str(), 0600);
  const std::vector<QStringList> cases = {
      {QStringLiteral("frob")},
      {QStringLiteral("read"), QStringLiteral("--bogus")},
      {QStringLiteral("read"), QStringLiteral("--port")},
      {QStringLiteral("live"), QStringLiteral("--seconds"), QStringLiteral("soon")},
      {QStringLiteral("write")},
      {QStringLiteral("diff"), path("short.cfg")},
      {QStringLiteral("show"), path("short.cfg")},
      {QStringLiteral("show"), path("missing.cfg")},
      {QStringLiteral("show"), path("folder.cfg")},
      {QStringLiteral("show"), path("fifo.cfg")},
      {QStringLiteral("write"), path("short.cfg"), port()},
      {QStringLiteral("write"), path("long.cfg"), port()},
      {QStringLiteral("show"), path("a.cfg"), path("b.cfg")},
      {},
      {QStringLiteral("read"), port(), QStringLiteral("-o"), path("no-folder/unit.cfg")},
  };
  for (const QStringList& args : cases) {
    const Result r = run(args);
    EXPECT_EQ(r.code, 2) << args.join(' ').toStdString() << "\n" << r.err;
    EXPECT_EQ(r.err.rfind("dravo-cli: ", 0), 0u) << r.err;
  }
  EXPECT_EQ(unitRam()[0], 0x01);  // nothing was sent
  EXPECT_NE(run({QStringLiteral("show"), path("a.cfg"), path("b.cfg")}).err.find("b.cfg"), std::string::npos);
  EXPECT_NE(run({}).err.find("Použití"), std::string::npos);  // the usage, on standard error
  const Result help = run({QStringLiteral("--help")});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("clear-errors"), std::string::npos);
  EXPECT_EQ(run({QStringLiteral("ports")}).code, 0);
}

// Vehicles in the history (data/historie.sqlite of the working folder), as a script uses them.
TEST_F(Cli, VehiclesAreAddedListedShownAndTheirCustomerForgotten) {
  const Result added = run({"vehicle", "add", "--plate", "1AB 2345", "--make", "Škoda", "--model", "Octavia",
                            "--year", "2004", "--customer", "Jan Novák", "--phone", "+420 601 234 567"});
  ASSERT_EQ(added.code, 0) << added.err;
  EXPECT_EQ(added.out, "1\n");
  EXPECT_EQ(run({"vehicle", "add", "--plate", "1AB 2345"}).code, 2);  // known already
  EXPECT_EQ(run({"vehicle", "add", "--plate", "2CD 0001", "--year", "20x4"}).code, 2);
  const Result listed = run({"vehicle", "list", "--json"});
  ASSERT_EQ(listed.code, 0) << listed.err;
  const QJsonArray all = QJsonDocument::fromJson(QByteArray::fromStdString(listed.out)).array();
  ASSERT_EQ(all.size(), 1);
  const QJsonObject car = all[0].toObject();
  EXPECT_EQ(car["plate"].toString(), QStringLiteral("1AB2345"));  // kept in one form
  EXPECT_EQ(car["customer"].toString(), QStringLiteral("Jan Novák"));
  for (const char* key : {"vin", "make", "model", "phone", "last_seen"})
    EXPECT_TRUE(car.contains(key)) << key;
  EXPECT_EQ(run({"vehicle", "forget", "1AB 2345"}).code, 0);
  const Result shown = run({"vehicle", "show", "1AB 2345", "--json"});
  const QJsonObject forgotten = QJsonDocument::fromJson(QByteArray::fromStdString(shown.out)).object();
  EXPECT_EQ(forgotten["customer"].toString(), QString());
  EXPECT_EQ(forgotten["make"].toString(), QStringLiteral("Škoda"));
  const Result events = run({"history", "1AB 2345", "--json"});
  EXPECT_EQ(events.code, 0);
  EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(events.out)).isArray());
  EXPECT_EQ(run({"history", "9ZZ 9999"}).code, 2);
  EXPECT_EQ(run({"vehicle", "show", "9ZZ 9999"}).code, 2);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "data" / "historie.sqlite").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A password in the URL is refused and never repeated.
  const Result secret = run({"vehicle", "list", "--db", "postgresql://dilna:tajne@server/dravo"});
  EXPECT_EQ(secret.code, 2);
  EXPECT_EQ(secret.err.find("tajne"), std::string::npos) << secret.err;
  // A server nobody runs is said on one line, and the command fails.
  const Result away = run({"vehicle", "list", "--db", "postgresql://dravo@127.0.0.1:1/dravo"});
  EXPECT_EQ(away.code, 1);
  EXPECT_EQ(std::count(away.err.begin(), away.err.end(), '\n'), 1) << away.err;
  // An escape sequence or a direction mark in a name is kept, and never printed to a terminal.
  const Result text = run({"vehicle", "list"});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("1AB2345"), std::string::npos) << text.out;
  ASSERT_EQ(run({"vehicle", "add", "--plate", "3EF 0001", "--customer", "\x1b[2JEva\u202E Malá"}).code, 0);
  const Result printed = run({"vehicle", "list"});
  EXPECT_EQ(printed.out.find('\x1b'), std::string::npos) << printed.out;
  EXPECT_NE(printed.out.find("[2JEva Malá"), std::string::npos) << printed.out;
}

// No vehicle yet: nothing is listed, and the technician (not a script reading --json) is told
// on standard error how to add one.
TEST_F(Cli, AnEmptyHistoryListsNothingAndSaysHowToAddAVehicle) {
  const Result text = run({"vehicle", "list"});
  EXPECT_EQ(text.code, 0);
  EXPECT_EQ(text.out, "");
  EXPECT_NE(text.err.find("zatím není žádné vozidlo"), std::string::npos) << text.err;
  EXPECT_NE(text.err.find("dravo-cli vehicle add --plate"), std::string::npos) << text.err;
  const Result json = run({"vehicle", "list", "--json"});
  EXPECT_EQ(json.code, 0);
  EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array().isEmpty()) << json.out;
  EXPECT_EQ(json.err, "");
  ASSERT_EQ(run({"vehicle", "add", "--plate", "1AB 2345"}).code, 0);
  EXPECT_EQ(run({"vehicle", "list"}).err, "");  // said only while there is none
}

// --vehicle keeps what a command did under the vehicle: a read with the unit's image, a send
// with the image before it; a plate not in the history is told, and the work is done all the same.
TEST_F(Cli, CommandsWithAVehicleAreKeptInItsHistory) {
  ASSERT_EQ(run({"vehicle", "add", "--plate", "1AB 2345"}).code, 0);
  const RegisterImage before = unitRam();
  ASSERT_EQ(run({"read", port(), "--vehicle", "1AB 2345"}).code, 0);
  RegisterImage image = before;
  image[reg::HraNapLambda] = 33;
  ASSERT_EQ(saveConfigFile((dir / "tuned.cfg").string(), image), "");
  ASSERT_EQ(run({"write", path("tuned.cfg"), port(), "--vehicle", "1AB 2345"}).code, 0);
  const Result unknown = run({"diag", port(), "--vehicle", "9ZZ 9999"});
  EXPECT_EQ(unknown.code, 0);
  EXPECT_NE(unknown.err.find("9ZZ 9999"), std::string::npos);

  const Result history = run({"history", "1AB 2345", "--json"});
  ASSERT_EQ(history.code, 0) << history.err;
  const QJsonArray events = QJsonDocument::fromJson(QByteArray::fromStdString(history.out)).array();
  ASSERT_EQ(events.size(), 2);
  const QJsonObject read = events[0].toObject(), send = events[1].toObject();
  EXPECT_EQ(read["kind"].toString(), QStringLiteral("read"));
  EXPECT_EQ(read["image"].toString().toStdString(), imageHex(before));
  EXPECT_EQ(send["kind"].toString(), QStringLiteral("send"));
  EXPECT_EQ(send["before"].toString().toStdString(), imageHex(before));
  EXPECT_EQ(imageFromHex(send["image"].toString().toStdString()).value()[reg::HraNapLambda], 33);
  EXPECT_LE(read["time"].toString(), send["time"].toString());

  // The same events as CSV, one line each after the header; live keeps its read and its drive.
  ASSERT_EQ(run({"live", port(), "--seconds", "1", "--vehicle", "1AB 2345"}).code, 0);
  const Result exported = run({"history", "export", "1AB 2345", "--csv", path("1AB.csv")});
  ASSERT_EQ(exported.code, 0) << exported.err;
  std::ifstream csv(dir / "1AB.csv");
  std::vector<std::string> lines;
  for (std::string line; std::getline(csv, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "time,kind,image,before,detail");
  EXPECT_NE(lines[2].find(",send," + imageHex(*imageFromHex(send["image"].toString().toStdString())) + "," +
                          imageHex(before)),
            std::string::npos)
      << lines[2];
  EXPECT_NE(lines[4].find(",log,,,"), std::string::npos) << lines[4];
  EXPECT_EQ(run({"history", "export", "1AB 2345"}).code, 2);  // no --csv FILE
}

// A read made while another program holds the history is kept in the outbox beside the *.cfg
// files, as the window keeps its own, and is written, once, by the next command that records.
TEST_F(Cli, ARecordTheHistoryCannotTakeNowIsWrittenAtTheNextRun) {
  ASSERT_EQ(run({"vehicle", "add", "--plate", "1AB 2345"}).code, 0);
  {
    testing::HistoryHolder holder((dir / "data" / "historie.sqlite").string());
    ASSERT_TRUE(holder.holding());
    const Result held = run({"read", port(), "--vehicle", "1AB 2345"});
    EXPECT_EQ(held.code, 0) << held.err;  // the unit's work is done all the same
    EXPECT_NE(held.err.find("zapíší se při příštím spuštění"), std::string::npos) << held.err;
  }
  ASSERT_EQ(run({"read", port(), "--vehicle", "1ab2345"}).code, 0);
  const Result history = run({"history", "1AB 2345", "--json"});
  ASSERT_EQ(history.code, 0) << history.err;
  const QJsonArray events = QJsonDocument::fromJson(QByteArray::fromStdString(history.out)).array();
  ASSERT_EQ(events.size(), 2) << history.out;
  for (const auto& e : events) EXPECT_EQ(e.toObject()["kind"].toString(), QStringLiteral("read"));
  EXPECT_LE(events[0].toObject()["time"].toString(), events[1].toObject()["time"].toString());
}

}  // namespace
}  // namespace dravo
