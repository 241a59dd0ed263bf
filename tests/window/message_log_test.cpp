// The message log: every notice and box, whole and in order, opened with Ctrl+J or a click
// on the status line; a notice cut short in the status line is whole on hover.
#include "window/dialogs/message_log.h"

#include <QLabel>
#include <QListWidget>
#include <QStatusBar>

#include "window/window_fixture.h"

namespace dravo::testing {
namespace {

using MessageLogs = WindowTest;

TEST_F(MessageLogs, NoticesAndBoxesAreKeptWholeAndInOrder) {
  start();
  const QString longNotice = QStringLiteral("Servisní zpráva uložena do ") + QString(300, QLatin1Char('x')) +
                             QStringLiteral(".pdf — konec");
  w->parts().notices.show(longNotice);
  EXPECT_EQ(c<QStatusBar>("StatusBar")->toolTip(), longNotice);  // whole on hover
  w->parts().prompter.error(QStringLiteral("Soubor nelze otevřít"));
  w->parts().notices.show(QStringLiteral("poslední"));
  w->parts().notices.show(QStringLiteral("poslední"));  // the same again is one line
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
  w->parts().notices.show(QStringLiteral("nová"));                            // the open log shows it at once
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

}  // namespace
}  // namespace dravo::testing
