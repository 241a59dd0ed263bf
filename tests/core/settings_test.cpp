/*
 * Checks how INI text becomes Settings: settingsFromText starts from the defaults and replaces
 * what the text validly names, and loadSettings finds the file in a folder and reports whether it
 * was there. The cases cover key and section matching, numbers, quotes, text encodings and input
 * that is no INI at all. In each failing case the value expected is the default, such as COM2 or
 * 250, so the other cases use different values to show that the text was really read.
 */
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "support/folders.h"

namespace dravo {
namespace {

TEST(Settings, Defaults) {
  const Settings s = defaultSettings();
  EXPECT_EQ(s.ButtonCaptions[1], "Odeslat do ŘJ");
  EXPECT_EQ(s.ButtonCaptions[2], "Načíst z ŘJ");
  EXPECT_EQ(s.ButtonCaptions[3], "Konec");
  EXPECT_EQ(s.ButtonCaptions[4], "RAM->EEPROM");
  EXPECT_EQ(s.ButtonCaptions[5], "Tovární reset");
  EXPECT_EQ(s.ButtonCaptions[6], "EEPROM -> RAM");
  EXPECT_EQ(s.RegisterNames[29], "Bez jmena");
  EXPECT_EQ(s.PortName, "COM2");
  EXPECT_EQ(s.pollInterval, 250);
  EXPECT_EQ(s.EmulationNames[0], "Nedefinováno");
  EXPECT_EQ(s.EmulationNames[99], "Nedefinováno");
  // The default name stops at code 99; the codes above it start empty.
  EXPECT_EQ(s.EmulationNames[100], "");
  EXPECT_EQ(s.EmulationNames[127], "");
}

TEST(Settings, WindowsIniRules) {
  const Settings s = settingsFromText(
      "; comment\r\n[registry]\r\n  REG29 =  Práh A \r\nReg030=zero\r\n[Emulace]\r\n10=Konec "
      "testu\r\n7=single\r\n"
      "[Tlacitka]\r\nTl1=\r\n[Komunikace]\r\nport = ttyUSB0\r\nObeznik=0\r\nbroken line\r\n");
  EXPECT_EQ(s.RegisterNames[29], "Práh A");
  EXPECT_EQ(s.RegisterNames[30], "Bez jmena");  // a leading zero is another key
  EXPECT_EQ(s.EmulationNames[10], "Konec testu");
  EXPECT_EQ(s.EmulationNames[7], "Nedefinováno");  // "07" is the key, not "7"
  EXPECT_EQ(s.ButtonCaptions[1], "");              // present but empty
  EXPECT_EQ(s.ButtonCaptions[2], "Načíst z ŘJ");
  EXPECT_EQ(s.PortName, "ttyUSB0");
  EXPECT_EQ(s.pollInterval, 0);
  // Text that is no number falls back to 250, while 0 above and -5 below come back unchanged, so a
  // caller gets no lower limit from here.
  EXPECT_EQ(settingsFromText("[Komunikace]\nObeznik=fast\n").pollInterval, 250);
  // A key given twice in a section: the first value, as Windows reads it (names without case).
  EXPECT_EQ(settingsFromText("[Komunikace]\nPort=COM3\nport=COM4\n").PortName, "COM3");
  EXPECT_EQ(settingsFromText("[Komunikace]\nObeznik=100\n[komunikace]\nOBEZNIK=300\n").pollInterval, 100);
  EXPECT_EQ(settingsFromText("[Komunikace]\nObeznik=-5\n").pollInterval, -5);
}

TEST(Settings, Windows1250AndUtf8Text) {
  // "Načíst" and "Řízení" in Windows-1250.
  const Settings cp = settingsFromText("[Tlacitka]\nTl2=Na\xE8\xEDst\n[REGISTRY]\nReg29=\xD8\xEDzen\xED\n");
  EXPECT_EQ(cp.ButtonCaptions[2], "Načíst");
  EXPECT_EQ(cp.RegisterNames[29], "Řízení");
  // The byte order mark must come off before the first header is matched, or the section would be
  // missed and the default "Načíst z ŘJ" would stay.
  const Settings u8 = settingsFromText("\xEF\xBB\xBF[Tlacitka]\nTl2=Načíst\n");
  EXPECT_EQ(u8.ButtonCaptions[2], "Načíst");
}

// Windows' reader takes one pair of matching quotes off a value; a port named by nothing is
// the default one.
TEST(Settings, QuotedAndEmptyValues) {
  struct Case {
    const char* line;
    const char* port;
  };
  // Only one pair goes, and only when both ends match: ""COM4"" keeps its inner quotes, "COM6'
  // keeps both marks, and a lone quote is no pair. The empty check comes after the quotes are off,
  // so Port="" gives COM2 just as Port= does.
  const Case cases[] = {
      {"Port=\"COM3\"", "COM3"}, {"Port='ttyUSB0'", "ttyUSB0"}, {"Port=\"\"COM4\"\"", "\"COM4\""},
      {"Port=\"COM5", "\"COM5"}, {"Port=\"COM6'", "\"COM6'"},   {"Port=", "COM2"},
      {"Port=\"\"", "COM2"},     {"Port=  COM7  ", "COM7"},     {"Port=\"", "\""}};
  for (const Case& c : cases)
    EXPECT_EQ(settingsFromText(std::string("[Komunikace]\n") + c.line + "\n").PortName, c.port) << c.line;
  // Blanks inside the quotes stay, though those around an unquoted value are trimmed, as with COM7
  // above.
  EXPECT_EQ(settingsFromText("[Tlacitka]\nTl1=\" Odeslat \"\n").ButtonCaptions[1], " Odeslat ");
}

TEST(Settings, BinaryOrBrokenFilesGiveDefaults) {
  std::string junk;
  // 7919 is odd, so each run of 256 bytes holds every byte value once, zeros and line breaks
  // included, and the junk is the same on each run.
  for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919) & 0xFF);
  const Settings s = settingsFromText(junk);
  EXPECT_EQ(s.PortName, "COM2");
  // The header without its closing bracket opens no section, so Port=X belongs to none and is
  // ignored.
  EXPECT_EQ(settingsFromText("[Komunikace\nPort=X\n=\n[]\n==\n").PortName, "COM2");
}

TEST(Settings, FileFoundWithoutCase) {
  namespace fs = std::filesystem;
  const fs::path dir = testing::freshFolder("dravo-ini");
  EXPECT_FALSE(loadSettings(dir.string()).fileFound);
  // The unnamed stream closes at the end of this statement, so the text is on disk before
  // loadSettings reads it.
  std::ofstream(dir / "morvin.ini") << "[Komunikace]\nPort=COM5\n";
  const auto loaded = loadSettings(dir.string());
  EXPECT_TRUE(loaded.fileFound);
  EXPECT_EQ(loaded.settings.PortName, "COM5");
  fs::remove_all(dir);
}

// A settings file that is a FIFO (or a folder) would hold the program at the open: defaults.
TEST(Settings, AFifoOrAFolderIsNotReadAndGivesDefaults) {
#ifdef _WIN32
  GTEST_SKIP() << "no FIFOs on Windows";
#else
  namespace fs = std::filesystem;
  const fs::path dir = testing::freshFolder("dravo-ini-fifo");
  ASSERT_EQ(::mkfifo((dir / "MORVIN.INI").c_str(), 0600), 0);
  const auto loaded = loadSettings(dir.string());  // returns: nothing writes to the FIFO
  // fileFound tells that the name exists, not that anything was read from it.
  EXPECT_TRUE(loaded.fileFound);
  EXPECT_EQ(loaded.settings.PortName, "COM2");
  // The FIFO has to go first, as the folder takes the same name.
  fs::remove(dir / "MORVIN.INI");
  fs::create_directory(dir / "MORVIN.INI");
  EXPECT_EQ(loadSettings(dir.string()).settings.PortName, "COM2");
  fs::remove_all(dir);
#endif
}

}  // namespace
}  // namespace dravo
