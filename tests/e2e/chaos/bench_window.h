// The real main window on the offscreen platform, over the real serial line, in a folder of
// its own, worked by the technician's hands: buttons pressed and menu items triggered by
// their object names, values typed into the controls the screen shows.
#pragma once

#include <QAbstractButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/qt_serial_line.h"
#include "support/fake_prompter.h"
#include "window/main_window.h"

namespace dravo::chaos {

class BenchWindow {
 public:
  // MORVIN.INI in FOLDER gives the poll; the port is the adapter's link. NOW times what is said.
  BenchWindow(std::string folder, std::string link, int pollMs, std::function<std::int64_t()> now);
  ~BenchWindow() { close(); }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

  bool open();   // shown, every page built
  void close();  // closed as the technician would, every question answered yes

  bool press(const std::string& name);    // a button, as a click: a disabled one does nothing
  bool trigger(const std::string& name);  // a hidden menu item, as its Ctrl shortcut
  void type(const std::string& control, int value);
  std::optional<int> shown(const std::string& control) const;  // what a settings control shows
  static const std::vector<std::string>& editControls();       // the settings page's
  static QWidget* onScreen(const std::string& name);           // a window shown, by its object name
  bool settled();                                              // nothing queued, polling runs

  testing::FakePrompter& prompter() { return prompter_; }
  Form2& form() { return *w_; }
  std::size_t words() const;  // boxes and message-log lines so far
  // Every line of the message log (each box is one too), with its time.
  const std::vector<std::pair<std::int64_t, std::string>>& said() const { return said_; }
  template <typename T = QWidget>
  T* find(const std::string& name) const {
    return w_ ? w_->findChild<T*>(QString::fromStdString(name)) : nullptr;
  }

 private:
  std::string folder_, link_;
  QtSerialLine port_;
  testing::FakePrompter prompter_;
  std::unique_ptr<Form2> w_;
  std::function<std::int64_t()> now_;
  std::vector<std::pair<std::int64_t, std::string>> said_;
};

}  // namespace dravo::chaos
