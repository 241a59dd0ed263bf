// The floor for a window that shows text: the bare window with a page control of five
// captioned pages and one label, so that the font database is loaded as dravo's first page
// loads it. The start-up benchmark shows dravo beside it too.
#include <QApplication>
#include <QLabel>
#include <QTabWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTabWidget window;
  window.setFixedSize(632, 474);
  window.setWindowTitle(QStringLiteral("text"));
  for (const char* caption :
       {"Nastawienia", "odczyt ", "Servis", "Lambda / TPS status", "On board diagnostics"})
    window.addTab(new QLabel(QString::fromUtf8(caption)), QString::fromUtf8(caption));
  window.show();
  return app.exec();
}
