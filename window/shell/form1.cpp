// The play window: pointer, buttons, timers and paint requests become calls on the game; its frames go to the presenter.
#include "window/shell/form1.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <optional>

#include "window/shell/box_keys.h"
#include "window/shell/bypass_compositor.h"
#include "window/shell/cancel_keys.h"
#include "window/shell/covering_screen.h"
#include "window/shell/cursor_refresh.h"
#include "window/shell/dialog_window.h"
#include "window/shell/failure_text.h"
#include "window/shell/keyboard_focus.h"
#include "window/shell/outside_close.h"

namespace tarvosh::shell {

namespace {

QScreen* screenOrPrimary(QScreen* screen) { return screen ? screen : QGuiApplication::primaryScreen(); }

std::optional<window::MouseButton> modelButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return window::MouseButton::left;
    case Qt::RightButton: return window::MouseButton::right;
    case Qt::MiddleButton: return window::MouseButton::middle;
    default: return std::nullopt;
  }
}

QPoint windowPoint(const QMouseEvent* event) { return event->position().toPoint(); }

std::vector<QRect> placesOf(const FormButtons& buttons) {
  std::vector<QRect> places;
  for (const QPushButton* b : {buttons.BitBtn1, buttons.Button1, buttons.Button2}) places.push_back(b->geometry());
  return places;
}

}  // namespace

TForm1::TForm1(const LaunchOptions& launch, QScreen* screen, const WallSinkMaker& makeSink)
    : screen_(screenOrPrimary(screen)),
      timer1_([this] { handOver(play_->tick()); }, this),
      timer2_([this] { handOver(play_->timer2()); }, this),
      pictures_(launch.pictures) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tarvosh"));
  setWindowFlag(Qt::FramelessWindowHint);
  setAttribute(Qt::WA_OpaquePaintEvent);  // every painted pixel comes from the wall
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setMouseTracking(true);
  prepareToCover(*this, *screen_);  // before the presenter's sink and expose watch make the native window
  connect(screen_, &QScreen::geometryChanged, this, &TForm1::fitScreen);

  buttons_ = makeFormButtons(*this);
  const QSize size = screen_->geometry().size();
  presenter_ = std::make_unique<WallPresenter>(
      *this, makeSink(*this, size), placesOf(buttons_), [this] { handOver(play_->idle()); },
      [this](const QRegion& exposed) { handOver(play_->expose(exposed)); });
  window::PlaySetUp setUp;
  setUp.screenWidth = size.width();
  setUp.screenHeight = size.height();
  setUp.seed = launch.seed;
  if (!pictures_.empty()) setUp.pictureFolder = pictures_;
  setUp.wallMemory = presenter_->wallMemory();
  play_ = std::make_unique<window::Play>(setUp);

  connect(buttons_.BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(buttons_.Button1, &QPushButton::clicked, this, [this] { handOver(play_->button1()); });
  addCancelKeys(*this, *buttons_.BitBtn1);
  buttons_.BitBtn1->setFocus();

  const window::Frame created = play_->create(launch.count.value());
  if (launch.verbose) std::fprintf(stderr, "tarvosh: seed %llu\n", static_cast<unsigned long long>(play_->seed()));
  handOver(created);
}

void TForm1::showCoveringScreen() {
  askToBypassCompositor(*this);  // before it is mapped, when compositors read it
  showCovering(*this, *screen_);
  buttons_.BitBtn1->setFocus();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = windowPoint(event);
  handOver(play_->move(at.x(), at.y()));
}

void TForm1::mousePressEvent(QMouseEvent* event) { pointerPressed(event); }

// A double click counts as one more press.
void TForm1::mouseDoubleClickEvent(QMouseEvent* event) { pointerPressed(event); }

void TForm1::pointerPressed(QMouseEvent* event) {
  const auto button = modelButton(event->button());
  if (!button) return;
  const QPoint at = windowPoint(event);
  handOver(play_->press(*button, at.x(), at.y()));
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = modelButton(event->button());
  if (!button) return;
  const QPoint at = windowPoint(event);
  handOver(play_->release(*button, at.x(), at.y()));
}

void TForm1::paintEvent(QPaintEvent* event) {
  const QRegion asked = presenter_->paint(event->region(), play_->wall());
  if (!asked.isEmpty()) handOver(play_->expose(asked));
}

void TForm1::handOver(const window::Frame& frame) {
  presenter_->present(frame, play_->wall());
  timer1_.follow(frame.timer1.enabled, frame.timer1.interval);
  timer2_.follow(frame.timer2.enabled, frame.timer2.interval);
  if (frame.pointerHidden != pointerHidden_) {
    pointerHidden_ = frame.pointerHidden;
    setCursor(*pointerHidden_ ? Qt::BlankCursor : Qt::ArrowCursor);
  }
  if (frame.failureWaiting) scheduleFailure();
}

// Never from inside a handler: the box waits for the event loop.
void TForm1::scheduleFailure() {
  if (failureBox_ || failureScheduled_) return;
  failureScheduled_ = true;
  QTimer::singleShot(0, this, &TForm1::showNextFailure);
}

void TForm1::showNextFailure() {
  failureScheduled_ = false;
  if (failureBox_) return;
  const auto failure = play_->nextFailure();
  if (!failure) return;
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Tarvosh"), failureText(*failure, pictures_),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  setDialogButtons(*box);
  connect(box, &QMessageBox::finished, this, [this] {
    failureBox_ = nullptr;
    refreshCursorAfterBox(*this);
    activateWindow();
    giveKeyboardFocus(*this);  // without a window manager the keyboard would stay with the root window
    scheduleFailure();
  });
  failureBox_ = box;
  closeWhenDestroyedOutside(*box);  // else it would block the game's input unseen
  activateWhenExposed(*box);
  closeOnKeysWhileUp(*box);
  box->open();  // window-modal: the game's pointer and keys wait, its ticks go on
  giveKeyboardFocus(*box);
  keepKeyboardFrom(*box, *this);  // Qt leaves the keyboard with a window the box blocks if it lands there
}

void TForm1::fitScreen(const QRect& geometry) {
  handOver(play_->resize(geometry.width(), geometry.height()));
  setGeometry(geometry);
}

}  // namespace tarvosh::shell
