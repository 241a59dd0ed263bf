#include "window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>

#include "core/registers/bits.h"
#include "qt/qt_serial_line.h"
#include "window/window_layout.h"

namespace dravo {

namespace {
QFont fontOf(const FontSpec& spec, const QFont& inherited) {
  if (!spec.family) return inherited;
  QFont f(QString::fromLatin1(spec.family));
  f.setPixelSize(spec.pixels);
  f.setBold(spec.bold);
  return f;
}

constexpr std::uint32_t ActiveBorder = 0xB4B4B4;

class ArrowLabel : public QLabel {
 public:
  ArrowLabel(bool right, QWidget* parent)
      : QLabel(right ? QStringLiteral("▶") : QStringLiteral("◀"), parent) {
    setAlignment(Qt::AlignCenter);
  }
};
}  // namespace

Form2::Form2(WindowOptions options) : options_(std::move(options)) {
  if (options_.port) {
    port_ = options_.port;
  } else {
    ownedPort_ = std::make_unique<QtSerialLine>();
    port_ = ownedPort_.get();
  }
  if (options_.prompter) {
    prompter_ = options_.prompter;
  } else {
    ownedPrompter_ = std::make_unique<QtPrompter>(this);
    prompter_ = ownedPrompter_.get();
  }
  engine_ =
      std::make_unique<LinkEngine>(*port_, LinkTimers{Obeznik, Zpozdeni, ZpozServis}, RegisterBlock_, *this);
  Obeznik.onTick([this] { ObeznikTimer(); });
  Zpozdeni.onTick([this] { ZpozdeniTimer(); });
  ZpozServis.onTick([this] { ZpozServisTimer(); });
  NacteniKon.onTick([this] { NacteniKonTimer(); });
  TNacDiag.onTick([this] { TNacDiagTimer(); });
  port_->onBytesArrived([this] { CP1RxChar(); });
  port_->onFailure([this](const std::string& reason) { engine_->lineFailed(reason); });

  buildWindow();
  bindRegisterEditor();
  bindStatusPage();
  bindCommands();
  FormCreate();
}

Form2::~Form2() {
  port_->onBytesArrived({});
  port_->onFailure({});
}

void Form2::buildWindow() {
  setObjectName(QStringLiteral("Form2"));
  // The fonts the window was drawn with, or the free fonts of the same measure.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
  setFixedSize(WindowWidth, WindowHeight);
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPixelSize(11);
  setFont(windowFont);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 0, WindowWidth, WindowHeight);
  QFont pageFont(QStringLiteral("Arial"));
  pageFont.setPixelSize(12);
  PageControl1->setFont(pageFont);

  QHash<QString, QWidget*> byName;
  for (const ControlSpec& spec : windowLayout()) {
    const QString name = QString::fromUtf8(spec.name);
    const QString text = QString::fromUtf8(spec.text);
    if (spec.kind == ControlKind::Page) {
      auto* page = new QWidget;
      page->setObjectName(name);
      PageControl1->addTab(page, text);
      byName.insert(name, page);
      continue;
    }
    QWidget* parent = spec.parent ? byName.value(QString::fromUtf8(spec.parent)) : this;
    QWidget* w = nullptr;
    switch (spec.kind) {
      case ControlKind::Group: w = new QGroupBox(text, parent); break;
      case ControlKind::Label: w = new QLabel(text, parent); break;
      case ControlKind::Panel: {
        auto* panel = new QLabel(text, parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        w = panel;
        break;
      }
      case ControlKind::Edit: w = new QLineEdit(text, parent); break;
      case ControlKind::ReadOnlyEdit:
      case ControlKind::DiagnosticField: {
        auto* edit = new QLineEdit(text, parent);
        edit->setReadOnly(true);
        w = edit;
        break;
      }
      case ControlKind::Spin: w = new SpinEdit(parent); break;
      case ControlKind::Button: w = new QPushButton(text, parent); break;
      case ControlKind::Radio: {
        auto* radio = new QRadioButton(text, parent);
        if (spec.value == 1) radio->setLayoutDirection(Qt::RightToLeft);  // button at the right
        w = radio;
        break;
      }
      case ControlKind::Gauge: {
        auto* gauge = new BarGauge(spec.value, parent);
        gauge->setProperty("windowsColour", static_cast<uint>(spec.colour));
        w = gauge;
        break;
      }
      case ControlKind::RedMarker: w = new TriangleMarker(0x0000FF, parent); break;
      case ControlKind::BlueMarker: w = new TriangleMarker(0xFF0000, parent); break;
      case ControlKind::FileList: w = new QListWidget(parent); break;
      case ControlKind::Arrow: w = new ArrowLabel(spec.value == 1, parent); break;
      case ControlKind::Page: break;
    }
    w->setObjectName(name);
    w->setGeometry(spec.x, spec.y, spec.w, spec.h);
    w->setFont(fontOf(spec.font, parent->font()));
    if (spec.kind == ControlKind::DiagnosticField) setControlColour(w, ActiveBorder);
    if (spec.colour >= 0 && spec.kind != ControlKind::Gauge)
      setControlColour(w, static_cast<std::uint32_t>(spec.colour));
    if (!spec.visible) w->setVisible(false);
    byName.insert(name, w);
  }
  // Markers are drawn over the gauges they point at.
  for (auto* marker : findChildren<TriangleMarker*>()) marker->raise();
  for (const char* name : {"Prom29", "Prom30", "Prom31", "Prom32"}) control(name)->setEnabled(false);

  // The hidden menu: no menu bar shows these items, only their shortcuts work. (Qt disables
  // the shortcut of an invisible action, so the actions stay visible in a menu never shown.)
  struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence keys;
    void (Form2::*handler)();
  };
  const MenuItem items[] = {{"LADENI1", "LADENI", QKeySequence(Qt::CTRL | Qt::Key_L), &Form2::LADENI1Click},
                            {"Aktualni", "Atkual", QKeySequence(Qt::CTRL | Qt::Key_A), &Form2::AktualniClick},
                            {"Uloz", "Uloz", QKeySequence(Qt::CTRL | Qt::Key_S), &Form2::UlozClick}};
  for (const auto& item : items) {
    auto* action = new QAction(QString::fromLatin1(item.caption), this);
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcut(item.keys);
    addAction(action);
    connect(action, &QAction::triggered, this, item.handler);
  }
  qApp->installEventFilter(this);

  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    if (!pageChangeByCode_) PageControl1Change();
  });

  // UI-automation tools find each control by its system name.
  for (auto* w : findChildren<QWidget*>())
    if (!w->objectName().isEmpty()) w->setAccessibleDescription(w->objectName());
  setAccessibleDescription(objectName());
}

QtTimer& Form2::timer(std::string_view name) {
  const std::pair<std::string_view, QtTimer*> timers[] = {{"Obeznik", &Obeznik},
                                                          {"Zpozdeni", &Zpozdeni},
                                                          {"ZpozServis", &ZpozServis},
                                                          {"NacteniKon", &NacteniKon},
                                                          {"TNacDiag", &TNacDiag}};
  for (const auto& [n, t] : timers)
    if (n == name) return *t;
  qFatal("Form2 has no timer %s", std::string(name).c_str());
}

void Form2::setActivePage(int index) {
  pageChangeByCode_ = true;
  PageControl1->setCurrentIndex(index);
  pageChangeByCode_ = false;
}

void Form2::LADENI1Click() { setActivePage(0); }
void Form2::AktualniClick() { setActivePage(1); }
void Form2::UlozClick() {
  setActivePage(2);
  Button24Click();
}

void Form2::PageControl1Change() {
  statusCopies.revertBoth();
  ShowStatusPage();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  // The menu's shortcuts win over an edit's own Ctrl+A and the like.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::ControlModifier &&
        (key->key() == Qt::Key_L || key->key() == Qt::Key_A || key->key() == Qt::Key_S)) {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && w->window() == this) return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QVariant target = watched->property("enterMovesTo");
    if (target.isValid() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      if (auto* next = control(target.toByteArray().constData())) next->setFocus(Qt::TabFocusReason);
      return true;  // consumed: nothing inserted, no beep
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form2::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void Form2::FormClose() {
  if (closing_) return;
  closing_ = true;
  Obeznik.disable();
  Zpozdeni.disable();
  ZpozServis.disable();
  if (port_->isOpen()) {
    port_->close();   // DTR low, then close
    AktualniClick();  // the port's after-close event
  }
}

void Form2::setTitleFromConfigFileName() {
  setWindowTitle(QString::fromUtf8(TitlePrefix) + QStringLiteral(" ") +
                 QString::fromStdString(ConfigFileName));
}

ServiceDate Form2::todaysDate() const {
  if (options_.today) return options_.today();
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

// Link listener.

void Form2::liveFrameAccepted(const LiveFrame& frame) { ShowLiveValues(frame); }

void Form2::emulationCodeAccepted(const EmulationOutcome& outcome) { ShowEmulationResult(outcome); }

void Form2::registerBlockAccepted() {
  TPSRising = TestBit(RegisterBlock_[reg::TPSST], 0);
  RegistersToControls();
  HighlightLoadRegion();
  control("Nacteni")->setVisible(true);
  control("Nacteni1")->setVisible(true);
  NacteniKon.enable();
}

void Form2::diagnosticBlockAccepted(const DiagnosticBlock& block) {
  TNacDiag.enable();
  control("NacteniDiag")->setVisible(true);
  ShowDiagnosticBlock(block);
}

void Form2::linkFailed(const std::string& reason) {
  const QString text = QStringLiteral("The connection to the unit on %1 failed: %2\nPolling has stopped.")
                           .arg(QString::fromStdString(PortName), QString::fromStdString(reason));
  // Shown from the event loop: the failure may have been met inside a read.
  QTimer::singleShot(0, this, [this, text] { prompter_->error(text); });
}

std::uint32_t Form2::mileageForServiceRecord() { return static_cast<std::uint32_t>(Mileage); }

}  // namespace dravo
