// The readable form of the register image, its reading back with every error, and the
// compare table.
#include "core/registers/register_text.h"

#include <gtest/gtest.h>

#include "core/diagnostics/service_report.h"

namespace dravo {
namespace {

// Names just the four registers 29 to 32, as a settings file would. The names of other rows, such
// as "granica lambdy", therefore have to come from the code under test.
RegisterNames names() {
  RegisterNames n;
  n[29] = "Hranice  Min 1";
  n[30] = "Hranice Max 1";
  n[31] = "Hranice  Min 2";
  n[32] = "Hranice Max 2";
  return n;
}

// An image whose plain registers have different values, so a row read from the wrong index shows
// up. Register 6 holds 6 * 7 + 3 = 45, the 0x2D expected in the service report below. The largest
// product sum, 234 at index 33, still fits a byte. Bytes 0 and 33 are the block markers and must
// be 0x01 and 0x03 for the text to be read back.
RegisterImage sampleImage() {
  RegisterImage image{};
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
  image[0] = 0x01;
  image[33] = 0x03;
  image[reg::LAMST] = 0x36;  // zmienna, 0 - 5 V, odwrotna
  image[reg::TPSST] = 0x01;
  image[reg::VolRychMin] = 0;  // a speed of 0 and of 1 both show as 255
  image[reg::VolRychMax] = 1;
  return image;
}

TEST(RegisterText, RowsUseTheScreensNamesAndEncodings) {
  const auto rows = registerRows(sampleImage(), names());
  ASSERT_EQ(rows.size(), 34u);
  EXPECT_EQ(rows[0].name, "začátek");
  EXPECT_EQ(rows[0].shown, "-");
  EXPECT_EQ(rows[reg::HraNapLambda].name, "granica lambdy");
  EXPECT_EQ(rows[reg::VolDorMax].name, "bieg jałowy MAX");
  EXPECT_EQ(rows[reg::VolRychMin].shown, "255");  // speeds negated back
  EXPECT_EQ(rows[reg::VolRychMax].shown, "255");
  EXPECT_EQ(rows[30].name, "Hranice Max 1");  // the settings file's name
  EXPECT_EQ(rows[reg::LAMST].shown, "00110110");
  // The meaning is taken from the bits of 0x36: bits 1 and 2 both set give "zmienna", bit 3 clear
  // gives "zapisz: 0", bit 4 gives the 0 - 5 V probe and bit 5 the reversed polarity.
  EXPECT_EQ(
      rows[reg::LAMST].meaning,
      "typ emulacji lambdy: zmienna; zapisz: 0; typ sondy lambda: 0 - 5 V; lambda: odwrotna  1V = uboga");
  EXPECT_EQ(rows[reg::TPSST].meaning, "TPS: wzrastająncy");
}

// The byte column is what makes this exact. Speeds of 0 and 1 both show as 255, so the shown value
// alone would turn one into the other.
TEST(RegisterText, ARoundTripIsExactMarkersIncluded) {
  const std::string text = registerText(sampleImage(), names());
  // The base is an image of zeros, so a register missing from the text would come back as 0 and
  // fail the comparison.
  const RegisterTextRead back = readRegisterText(text, RegisterImage{}, names());
  ASSERT_TRUE(back.image) << back.badLine << ": " << back.problem;
  EXPECT_EQ(*back.image, sampleImage());
}

TEST(RegisterText, ATypedValueWinsOverAByteThatShowsOtherwise) {
  // The base fills in the registers that the text does not list.
  const RegisterImage base = sampleImage();
  // A speed changed by hand to 200 with the old byte left: the value is taken, negated.
  const std::string text = std::to_string(reg::VolRychMin) + "\tbieg jałowy dół\t200\t0x00\n" +
                           "6\tgranica lambdy\t30\n" + "30\tReg30\t7\n";
  const RegisterTextRead r = readRegisterText(text, base, names());
  ASSERT_TRUE(r.image) << r.problem;
  // The byte 0x00 would show as 255, not 200, so the typed value counts and is stored as 256 - 200
  // = 56.
  EXPECT_EQ((*r.image)[reg::VolRychMin], 56);
  EXPECT_EQ((*r.image)[6], 30);
  // The row has no byte column, which is allowed for a plain register. Its name Reg30 is accepted
  // although names() calls that register "Hranice Max 1".
  EXPECT_EQ((*r.image)[30], 7);
  EXPECT_EQ((*r.image)[reg::VolRychMax], base[reg::VolRychMax]);  // lines left out stay
}

TEST(RegisterText, EveryBadLineIsNamedAndNothingChanges) {
  const struct {
    const char* text;
    int line;
    const char* problem;
  } cases[] = {
      {"6 granica lambdy 30\n", 1, "řádek má mít číslo, jméno, hodnotu a bajt oddělené tabulátorem"},
      {"# c\n\n34\tkonec\t-\t0x03\n", 3, "neznámý registr 34"},
      {"x\tgranica lambdy\t30\n", 1, "neznámý registr x"},
      {"6\tlambda\t30\n", 1, "registr 6 se jmenuje „granica lambdy“, ne „lambda“"},
      {"6\tgranica lambdy\t30\n6\tgranica lambdy\t31\n", 2, "registr 6 je uveden dvakrát"},
      {"6\tgranica lambdy\t256\n", 1, "hodnota „256“ není celé číslo 0 až 255"},
      {"6\tgranica lambdy\tmoc\n", 1, "hodnota „moc“ není celé číslo 0 až 255"},
      {"6\tgranica lambdy\t30\t0x1G\n", 1, "bajt „0x1G“ nelze přečíst (má být 0x00 až 0xFF)"},
      {"7\tLAMST\t0011011\t0x36\n", 1, "hodnota „0011011“ není osm bitů 0 a 1"},
      {"0\tzačátek\t1\t0x01\n", 1,
       "značka bloku 0 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)"},
      {"33\tkonec\t-\n", 1, "značka bloku 33 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)"},
      {"6\tgranica lambdy\t30\n33\tkonec\t-\t0x00\n", 2,
       "značka bloku 33 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)"},
      {"0\tzačátek\t-\t0x7E\n", 1,
       "značka bloku 0 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)"},
      {"0\tzačátek\t-\t0x03\n", 1,
       "značka bloku 0 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)"},
      {"# only a comment\n", 1, "text neobsahuje žádný registr"},
  };
  for (const auto& c : cases) {
    const RegisterTextRead r = readRegisterText(c.text, sampleImage(), names());
    // A good line before the bad one must not leak out as a half-changed image, so there is no
    // image at all after an error.
    EXPECT_FALSE(r.image) << c.text;
    EXPECT_EQ(r.badLine, c.line) << c.text;
    EXPECT_EQ(r.problem, c.problem) << c.text;
  }
}

// Rows are compared by byte, not by shown text. VolRychMax is 1 on the left and 0 on the right, so
// it differs although both sides show 255.
TEST(RegisterText, TheCompareTableMarksWhatDiffers) {
  RegisterImage right = sampleImage();
  right[reg::HraNapLambda] = 40;
  right[reg::VolRychMax] = 0;  // shows as 255 on both sides, yet a different byte
  const auto rows = compareImages(sampleImage(), right, names());
  ASSERT_EQ(rows.size(), 34u);
  int differing = 0;
  for (const CompareRow& r : rows) differing += r.differs;
  EXPECT_EQ(differing, 2);
  EXPECT_TRUE(rows[reg::HraNapLambda].differs);
  EXPECT_EQ(rows[reg::HraNapLambda].right.shown, "40");
  EXPECT_TRUE(rows[reg::VolRychMax].differs);
}

}  // namespace
}  // namespace dravo

namespace dravo {
namespace {

TEST(ServiceReport, SaysWhatTheDiagnosticsPageShowsAndTheImage) {
  DiagnosticTexts d;
  d.VJednotky = "21";
  d.RVyroby = "2019";
  d.Servis = "14/03/25";
  // The counters are used in pairs, one pair to a load row: the first two make "bieg jałowy 3 1",
  // the fifth and sixth "duże obciążenie 5 0", the last two "maxymalne obciążenie 1 7".
  d.errorCounters = {"3", "1", "0", "2", "5", "0", "1", "7"};  // CVB CVC CMB CMC CVEB CVEC CMAB CMAC
  const ServiceReport r = serviceReport(d, 123456, {2026, 12, 15}, sampleImage(), names());
  const std::string text = serviceReportText(r);
  for (const char* expected :
       {"Servisní zpráva", "Datum: 15.12.2026", "versia: 21", "rok produkcji: 2019", "przebieg: 123456",
        "ostatni servis: 14/03/25", "bieg jałowy\t3\t1\n", "duże obciążenie\t5\t0\n",
        "maxymalne obciążenie\t1\t7\n", "6\tgranica lambdy\t45\t0x2D\n",
        "7\tLAMST\t00110110\t0x36\ttyp emulacji lambdy: zmienna"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // The file name puts the year first and pads the day to two digits, 5 becoming 05, so names sort
  // by date.
  EXPECT_EQ(serviceReportFileName({2026, 12, 5}), "servisni-zprava_2026-12-05.pdf");
}

}  // namespace
}  // namespace dravo
