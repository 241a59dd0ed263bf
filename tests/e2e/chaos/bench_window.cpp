/*
 * Drives one Form2 in-process: the constructor writes the settings file, open() builds the window
 * over it, and the other methods reach controls by object name through find(). Before open() and
 * after close() find() gives null, so press, trigger, type and shown do nothing or report failure,
 * while settled() needs a live window. The log lines in said_ belong to the wrapper and outlive
 * the window.
 */
#include "e2e/chaos/bench_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <fstream>

#include "core/registers/register_rules.h"
#include "support/chart_factory.h"
#include "support/wait.h"
#include "toolkit/widgets.h"
#include "window/window_parts.h"

namespace dravo::chaos {

BenchWindow::BenchWindow(std::string folder, std::string link, int pollMs, std::function<std::int64_t()> now)
    : folder_(std::move(folder)), link_(std::move(link)), now_(std::move(now)) {
  // The temporary stream closes at the end of this statement, so the file is complete before
  // open() creates the window.
  std::ofstream(folder_ + "/MORVIN.INI") << "[Komunikace]\nObeznik=" << pollMs << "\n";
}

bool BenchWindow::open() {
  WindowOptions options;
  options.workingDirectory = folder_;
  options.portOverride = link_;
  options.environment.today = [] { return ServiceDate{2026, 12, 15}; };
  options.environment.listPorts = [] { return std::vector<PortIdentity>{}; };
  options.environment.userSettingsFile = folder_ + "/user-settings.ini";
  options.environment.chartFactory = test::makeChartWindow;
  w_ = std::make_unique<Form2>(options, port_, prompter_);
  // Connected before show(), so lines logged while the pages are built are recorded too.
  QObject::connect(&w_->parts().messages, &MessageLog::added, [this](const MessageLogEntry& e) {
    said_.push_back({now_(), e.text.toStdString()});
  });
  w_->show();
  return testing::waitUntil([this] { return w_->allPagesBuilt(); }, 60000);
}

void BenchWindow::close() {
  if (!w_) return;
  // A hook left by the caller must not run during the questions that closing asks.
  prompter_.whileAsking = nullptr;
  prompter_.answers.assign(8, true);
  w_->close();
  w_.reset();
}

bool BenchWindow::press(const std::string& name) {
  auto* button = find<QAbstractButton>(name);
  if (!button) return false;
  button->click();
  return true;
}

bool BenchWindow::trigger(const std::string& name) {
  auto* action = find<QAction>(name);
  if (!action) return false;
  action->trigger();
  return true;
}

void BenchWindow::type(const std::string& control, int value) {
  if (auto* spin = find<SpinEdit>(control)) return spin->setValue(value);
  if (auto* edit = find<QLineEdit>(control)) edit->setText(QString::number(value));
}

// Text that is no number gives nullopt, as a missing control does: "" is nullopt, "0" is 0.
std::optional<int> BenchWindow::shown(const std::string& control) const {
  if (auto* spin = find<SpinEdit>(control)) return spin->value();
  auto* edit = find<QLineEdit>(control);
  bool ok = false;
  const int value = edit ? edit->text().toInt(&ok) : 0;
  return ok ? std::optional<int>(value) : std::nullopt;
}

const std::vector<std::string>& BenchWindow::editControls() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& row : EditBoxRows) n.emplace_back(row.control);
    for (const auto& row : SpinEditRows) n.emplace_back(row.control);
    return n;
  }();
  return names;
}

QWidget* BenchWindow::onScreen(const std::string& name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QString::fromStdString(name) && top->isVisible()) return top;
  return nullptr;
}

bool BenchWindow::settled() {
  return w_->parts().link.engine().queuedSends() == 0 && w_->parts().link.timer("Obeznik").enabled();
}

// A box that is also a log line counts twice, so compare totals for growth only.
std::size_t BenchWindow::words() const {
  return said_.size() + prompter_.messages.size() + prompter_.questions.size() + prompter_.choices.size() +
         prompter_.errors.size();
}

}  // namespace dravo::chaos
