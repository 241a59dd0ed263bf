// The floor for start-up: a bare Qt window of the main window's size, shown at once. The
// start-up benchmark measures dravo against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(632, 474);
  window.setWindowTitle(QStringLiteral("bare"));
  window.show();
  return app.exec();
}
