// The message log: every notice and box, whole and in order, opened with Ctrl+J or a click
// on the status line; a notice too long for the status line is shortened there at a word, and
// is whole on hover.
#include "window/dialogs/message_log.h"

#include <QLabel>
#include <QListWidget>
#include <QStatusBar>

#include "core/settings/language.h"
#include "core/settings/settings_messages.h"
#include "qt/qt_translations.h"
#include "support/wait.h"
#include "window/window_fixture.h"

namespace dravo::testing {
namespace {

using MessageLogs = WindowTest;

TEST_F(MessageLogs, NoticesAndBoxesAreKeptWholeAndInOrder) {
  start();
  const QString longNotice = QStringLiteral("Servisní zpráva uložena do ") + QString(300, QLatin1Char('x')) +
                             QStringLiteral(".pdf — konec");
  w->parts().model.notices.show(longNotice);
  EXPECT_EQ(c<QStatusBar>("StatusBar")->toolTip(), longNotice);  // whole on hover
  w->parts().prompter.error(QStringLiteral("Soubor nelze otevřít"));
  w->parts().model.notices.show(QStringLiteral("poslední"));
  w->parts().model.notices.show(QStringLiteral("poslední"));  // the same again is one line
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);
  auto* log = w->findChild<QDialog*>(QStringLiteral("MessageLog"));
  ASSERT_TRUE(log && log->isVisible());
  auto* list = child<QListWidget>(log, "MessageLogList");
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text().mid(10);  // after "HH:mm:ss  "
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines.mid(lines.size() - 3),
            (QStringList{longNotice, QStringLiteral("Soubor nelze otevřít"), QStringLiteral("poslední")}));
  EXPECT_EQ(prompter.errors.back(), QStringLiteral("Soubor nelze otevřít"));  // the box was shown too
  w->parts().model.notices.show(QStringLiteral("nová"));                      // the open log shows it at once
  EXPECT_TRUE(list->item(list->count() - 1)->text().endsWith(QStringLiteral("nová")));
}

TEST_F(MessageLogs, AClickOnTheStatusLineOpensTheLog) {
  start();
  QTest::mouseClick(c<QLabel>("VehicleStatus"), Qt::LeftButton);  // the field's own: no log
  EXPECT_EQ(w->findChild<QDialog*>(QStringLiteral("MessageLog")), nullptr);
  QTest::mouseClick(c<QStatusBar>("StatusBar"), Qt::LeftButton, {}, QPoint(20, 8));
  auto* log = w->findChild<QDialog*>(QStringLiteral("MessageLog"));
  ASSERT_TRUE(log && log->isVisible());
}

// The room QStatusBar draws its notice in: from 6 pixels in to 2 before the first field.
int noticeRoom(const QWidget& firstField) { return firstField.x() - 2 - 6; }

TEST_F(MessageLogs, ANoticeTooLongForTheLineIsShortenedAtAWordAndAgainWhenTheFieldsGrow) {
  start();
  auto* bar = c<QStatusBar>("StatusBar");
  auto* vehicle = c<QLabel>("VehicleStatus");  // the leftmost field
  const QString whole = QStringLiteral(
      "Záloha registrů je uložena v souboru zaloha/2026-12-15_08-00-00.cfg a dá se kdykoli otevřít znovu");
  w->parts().model.notices.show(whole);
  const auto shownFits = [&] {
    const QString shown = bar->currentMessage();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
    const QString words = shown.chopped(1);
    EXPECT_TRUE(whole.startsWith(words) && whole.at(words.size()) == QLatin1Char(' ')) << shown.toStdString();
    EXPECT_LE(bar->fontMetrics().horizontalAdvance(shown), noticeRoom(*vehicle));
    return shown;
  };
  const QString first = shownFits();
  EXPECT_EQ(bar->toolTip(), whole);
  EXPECT_EQ(w->parts().messages.entries().back().text, whole);

  vehicle->setText(QStringLiteral("1AB 2345, Škoda Octavia 1.6 (2004), Jan Novák"));
  ASSERT_TRUE(waitUntil([&] { return bar->currentMessage() != first; }));
  EXPECT_LT(shownFits().size(), first.size());
  EXPECT_EQ(bar->toolTip(), whole);
  w->parts().model.notices.withdraw(whole);  // withdrawn by its whole text
  EXPECT_TRUE(bar->currentMessage().isEmpty());
  EXPECT_TRUE(bar->toolTip().isEmpty());
}

// dravo --user-folder says where it works the first time: whole beside the line's fields at
// the window's own size, in each language, with a home folder of a usual length.
class FirstUseNotice : public WindowTest, public ::testing::WithParamInterface<Language> {
 protected:
  ~FirstUseNotice() override { installLanguage(*QCoreApplication::instance(), Language::Source); }
};

TEST_P(FirstUseNotice, FitsTheStatusLineWhole) {
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), GetParam()));
  startNotice = message(SettingsMsg::UserFolderMade, {"/home/technik/Dravo"});
  start();
  const QString whole = QString::fromStdString(startNotice);
  ASSERT_TRUE(waitUntil([&] { return !c<QStatusBar>("StatusBar")->currentMessage().isEmpty(); }));
  EXPECT_EQ(c<QStatusBar>("StatusBar")->currentMessage().toStdString(), startNotice);
  EXPECT_EQ(c<QStatusBar>("StatusBar")->toolTip(), whole);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, FirstUseNotice,
                         ::testing::Values(Language::Source, Language::Czech, Language::Polish,
                                           Language::English),
                         [](const auto& info) { return std::string(languageCode(info.param)); });

}  // namespace
}  // namespace dravo::testing
