// The main window Form2: a shell that builds the five pages, the status line and the hidden
// menu, and owns the parts that do the work (window_parts.h). Its own handlers are the
// hidden menu's page changes and the page control's.
#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <memory>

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

  WindowParts& parts() { return *parts_; }
  const FormControls& controls() const { return controls_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();  // every control, from the layout table
  void addStatusLine(QHash<QString, QWidget*>& byName);
  void addReportButton(QHash<QString, QWidget*>& byName);
  void setWindowFonts();
  void installHiddenMenu();
  void setActivePage(int index);  // a page change that is not the user's
  void showSettingsCaptions();
  void makeDataFolder();
  void FormClose();

  WindowOptions options_;
  FormControls controls_;
  std::unique_ptr<WindowParts> parts_;
  bool pageChangeByCode_ = false;
  bool closing_ = false;
};

}  // namespace dravo
