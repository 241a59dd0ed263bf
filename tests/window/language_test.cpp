// The window in each language: no caption of the main window is left in another one.
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "core/registers/register_text.h"
#include "core/settings/plurals.h"
#include "qt/qt_translations.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

// Each catalogue's translations, by language code; the source texts under "source".
std::map<std::string, std::set<QString>> catalogueTexts() {
  std::map<std::string, std::set<QString>> texts;
  for (const char* code : {"cs", "pl", "en"}) {
    QFile file(QStringLiteral(DRAVO_SOURCE_DIR "/translations/dravo_%1.ts").arg(QLatin1String(code)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << code;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const bool source = xml.name() == QLatin1String("source");
      if (source || xml.name() == QLatin1String("translation"))
        texts[source ? "source" : code].insert(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
  }
  return texts;
}

// What the main window shows as words: captions, titles and page names.
std::vector<std::pair<QString, QString>> shownTexts(QWidget& window) {
  std::vector<std::pair<QString, QString>> shown;
  for (auto* l : window.findChildren<QLabel*>()) shown.emplace_back(l->objectName(), l->text());
  for (auto* b : window.findChildren<QAbstractButton*>()) shown.emplace_back(b->objectName(), b->text());
  for (auto* g : window.findChildren<QGroupBox*>()) shown.emplace_back(g->objectName(), g->title());
  for (auto* t : window.findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i) shown.emplace_back(t->objectName(), t->tabText(i));
  return shown;
}

class LanguageTest : public WindowTest, public ::testing::WithParamInterface<Language> {
 protected:
  ~LanguageTest() override {
    w.reset();
    installLanguage(*QCoreApplication::instance(), Language::Source);
  }
};

TEST_P(LanguageTest, NoCaptionOfTheMainWindowIsLeftInAnotherLanguage) {
  const Language language = GetParam();
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
  writeSettings(
      "[Komunikace]\nObeznik=0\n[Tlacitka]\nTl1=Odeslat do ŘJ\n[REGISTRY]\nReg29=Hranice  Min 1\n"
      "[Emulace]\n00=Čeká na start\n");  // texts left as the example file ships them
  start();
  const auto catalogues = catalogueTexts();
  const std::set<QString>& own = catalogues.at(std::string(languageCode(language)));
  std::set<QString> others;
  for (const auto& [code, texts] : catalogues)
    if (code != languageCode(language)) others.insert(texts.begin(), texts.end());
  int checked = 0;
  for (const auto& [name, text] : shownTexts(*w)) {
    if (text.isEmpty()) continue;
    ++checked;
    EXPECT_FALSE(others.count(text) && !own.count(text)) << name.toStdString() << ": " << text.toStdString();
  }
  EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, LanguageTest,
                         ::testing::Values(Language::Czech, Language::Polish, Language::English),
                         [](const auto& info) { return std::string(languageCode(info.param)); });

// What the core says follows the language too: a counted word, a register's caption (and a
// readable register file keeps the unit's own names, so that it reads back in any language).
TEST(Languages, TheCoreSpeaksTheInstalledLanguage) {
  auto& app = *QCoreApplication::instance();
  ASSERT_TRUE(installLanguage(app, Language::Polish));
  EXPECT_EQ(counted(22, Counted::FramesPerSecond), "22 ramki/s");
  EXPECT_EQ(counted(12, Counted::FramesPerSecond), "12 ramek/s");
  RegisterNames names{};
  RegisterImage image{};
  image[0] = 0x01, image[33] = 0x03;
  EXPECT_EQ(registerRows(image, names)[static_cast<std::size_t>(reg::HraNapLambda)].name, "granica lambdy");
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  EXPECT_NE(yes(), QStringLiteral("&Yes"));  // Qt's own buttons in Polish
  ASSERT_TRUE(installLanguage(app, Language::English));
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));  // the Polish catalogues went with the language
  EXPECT_EQ(counted(1, Counted::Registers), "1 register");
  EXPECT_EQ(counted(3, Counted::Registers), "3 registers");
  EXPECT_EQ(registerRows(image, names)[static_cast<std::size_t>(reg::HraNapLambda)].name, "lambda threshold");
  const std::string file = registerText(image, names);
  EXPECT_NE(file.find("granica lambdy"), std::string::npos);
  EXPECT_TRUE(readRegisterText(file, image, names).image.has_value());
  ASSERT_TRUE(installLanguage(app, Language::Source));
  EXPECT_EQ(counted(3, Counted::Registers), "3 registry");
}

}  // namespace
}  // namespace dravo::testing
