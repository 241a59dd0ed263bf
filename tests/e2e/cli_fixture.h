// dravo-cli as a program, run in a folder of the test's own against the simulated unit on a
// pseudo-terminal: its output, standard error and exit code.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>

#include "core/registers/register_text.h"
#include "sim/pty_server.h"
#include "support/folders.h"

namespace dravo {

namespace fs = std::filesystem;

struct Result {
  int code = -1;
  std::string out, err;
};

class Cli : public ::testing::Test {
 protected:
  fs::path dir = testing::freshFolder("dravo-cli");
  sim::PtyServer unit{{}, {.lineSpeed = true}};
  std::string device;

  void SetUp() override {
    device = unit.openPseudoTerminal();
    ASSERT_FALSE(device.empty());
    unit.start();
  }
  ~Cli() override {
    unit.stop();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  Result run(QStringList args) {
    QProcess cli;
    cli.setWorkingDirectory(QString::fromStdString(dir.string()));
    cli.start(QStringLiteral(DRAVO_CLI_PATH), args);
    Result r;
    if (!cli.waitForFinished(60000)) return r;
    r.code = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    r.out = cli.readAllStandardOutput().toStdString();
    r.err = cli.readAllStandardError().toStdString();
    return r;
  }
  QString port() { return QStringLiteral("--port=") + QString::fromStdString(device); }
  QString path(const char* name) { return QString::fromStdString((dir / name).string()); }
  RegisterImage unitRam() {
    RegisterImage ram{};
    unit.withUnit([&](sim::SimulatedUnit& u) { std::copy(u.ram().begin(), u.ram().end(), ram.begin()); });
    ram[0] = 0x01;  // the block's markers, as the unit sends them
    ram[BlockLength - 1] = 0x03;
    return ram;
  }
};

}  // namespace dravo
