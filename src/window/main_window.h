// The main window Form2: a shell that builds the five pages (the first before it shows, the
// others later), the status line and the hidden menu, and owns the parts that do the work
// (window_parts.h). Its own handlers are the hidden menu's page changes and the page
// control's.
#pragma once

#include <QHash>
#include <QKeyEvent>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/link/serial_line.h"
#include "toolkit/prompter.h"
#include "window/controls.h"
#include "window/window_basics.h"

namespace dravo {

struct WindowParts;

// True for the Ctrl keys of the window's hidden menu.
bool isHiddenMenuKey(const QKeyEvent& key);

class Form2 : public QWidget {
  Q_OBJECT
 public:
  // The program makes the port and the dialogs; tests give fakes.
  Form2(WindowOptions options, SerialPort& port, Prompter& prompter);
  ~Form2() override;

  // Start-up; also run by the constructor.
  void FormCreate();

  // The hidden menu's page changes, and a page chosen by the technician.
  void LADENI1Click();
  void AktualniClick();
  void UlozClick();
  void PageControl1Change();

  // The pages after the first are built on first use, or one a turn once the window has
  // painted.
  bool allPagesBuilt() const;

  WindowParts& parts() { return *parts_; }
  const FormControls& controls() const { return controls_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();
  void makePageControls(int page);
  void buildPage(int page);
  void buildNextPage();
  void addStatusLine();
  void addReportButton(QWidget& page);
  void setWindowFonts();
  void installHiddenMenu();
  void setActivePage(int index);  // a page change that is not the user's
  void showSettingsCaptions();
  void makeDataFolder();
  void FormClose();

  WindowOptions options_;
  QHash<QString, QWidget*> byName_;  // every control built so far
  FormControls controls_;
  std::vector<bool> pageBuilt_;
  bool idleBuildAsked_ = false;
  std::unique_ptr<WindowParts> parts_;
  bool pageChangeByCode_ = false;
  bool closing_ = false;
};

}  // namespace dravo
