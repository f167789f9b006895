// The play window: pointer, buttons and timers become calls on the game; the game's wall is its picture.
#include "window/shell/form1.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "window/shell/bypass_compositor.h"
#include "window/shell/cancel_keys.h"
#include "window/shell/covering_screen.h"
#include "window/shell/cursor_refresh.h"
#include "window/shell/cut_out.h"
#include "window/shell/dialog_window.h"
#include "window/shell/expose_repaint.h"
#include "window/shell/keyboard_focus.h"
#include "window/shell/outside_close.h"
#include "window/shell/wall_copy.h"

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

}  // namespace

TForm1::TForm1(std::uint8_t mosquitoCount, QScreen* screen, const WallSinkMaker& makeSink)
    : screen_(screenOrPrimary(screen)),
      play_(screen_->geometry().width(), screen_->geometry().height()),
      timer1_([this] { Timer1Tick(); }, this),
      timer2_([this] { Timer2Tick(); }, this) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tarvosh"));
  setWindowFlag(Qt::FramelessWindowHint);
  setAttribute(Qt::WA_OpaquePaintEvent);  // every painted pixel comes from the wall
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setMouseTracking(true);
  flushTimer_.setSingleShot(true);
  flushTimer_.setTimerType(Qt::PreciseTimer);
  connect(&flushTimer_, &QTimer::timeout, this, &TForm1::flushNow);
  prepareToCover(*this, *screen_);  // before the sink and the expose watch make the native window
  connect(screen_, &QScreen::geometryChanged, this, &TForm1::fitScreen);
  sink_ = makeSink(*this, play_.wall().size());
  play_.model().setWallMemory(sink_->memory());
  unflushed_.resize(play_.wall().size());
  new ExposeRepaint(*this);

  buttons_ = makeFormButtons(*this);
  for (const QPushButton* b : {buttons_.BitBtn1, buttons_.Button1, buttons_.Button2})
    buttonRects_.push_back(b->geometry());
  connect(buttons_.BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(buttons_.Button1, &QPushButton::clicked, this, [this] {
    play_.button1();
    afterHandler();
  });
  addCancelKeys(*this, *buttons_.BitBtn1);
  buttons_.BitBtn1->setFocus();

  play_.create(mosquitoCount);
  setCursor(play_.model().pointerHidden() ? Qt::BlankCursor : Qt::ArrowCursor);
  afterHandler();
}

void TForm1::showCoveringScreen() {
  askToBypassCompositor(*this);  // before it is mapped, when compositors read it
  showCovering(*this, *screen_);
  buttons_.BitBtn1->setFocus();
}

void TForm1::BitBtn1Click() { close(); }

void TForm1::Timer1Tick() {
  play_.tick();
  afterHandler();
}

void TForm1::Timer2Tick() {
  play_.timer2();
  afterHandler();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = windowPoint(event);
  play_.move(at.x(), at.y());
  afterHandler();
}

void TForm1::mousePressEvent(QMouseEvent* event) { pointerPressed(event); }

// A double click counts as one more press.
void TForm1::mouseDoubleClickEvent(QMouseEvent* event) { pointerPressed(event); }

void TForm1::pointerPressed(QMouseEvent* event) {
  const auto button = modelButton(event->button());
  if (!button) return;
  const QPoint at = windowPoint(event);
  play_.press(*button, at.x(), at.y());
  afterHandler();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = modelButton(event->button());
  if (!button) return;
  const QPoint at = windowPoint(event);
  play_.release(*button, at.x(), at.y());
  afterHandler();
}

void TForm1::afterHandler() {
  flush(play_.takeChangedRects());
  if (play_.repaintPending()) scheduleRepaint();
  follow(Timer::Timer1, timer1_);
  follow(Timer::Timer2, timer2_);
  if (play_.failureWaiting() && !failureBox_ && !failureScheduled_) {
    // Never from inside a handler: the box waits for the event loop.
    failureScheduled_ = true;
    QTimer::singleShot(0, this, &TForm1::showNextFailure);
  }
}

// The buttons are opaque and above the wall: what changes under them never shows, and leaving
// it out spares them a repaint each time a mosquito flies by.
void TForm1::flush(const std::vector<QRect>& changed) {
  bool shows = false;
  for (const QRect& r : changed) {
    if (underAButton(r)) continue;
    unflushed_.add(r);
    shows = true;
  }
  if (!shows || flushTimer_.isActive()) return;
  const auto wait = pacer_.wait(FlushPacer::Clock::now());
  if (wait == FlushPacer::Clock::duration::zero()) {
    flushNow();
    return;
  }
  flushTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void TForm1::flushNow() {
  pacer_.flushed(FlushPacer::Clock::now());
  shown_.clear();
  for (const QRect& r : unflushed_.take()) cutOut(r, buttonRects_, shown_);
  if (!shown_.empty()) requested_ += sink_->show(shown_, play_.wall());
}

bool TForm1::wallOnScreen() const {
  return unflushed_.empty() && !flushTimer_.isActive() && !play_.repaintPending() && requested_.isEmpty() &&
         !repaintScheduled_;
}

// Coalesced: one repaint however many handlers marked areas before it runs.
void TForm1::scheduleRepaint() {
  if (repaintScheduled_) return;
  repaintScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    repaintScheduled_ = false;
    repaintMarked();
  });
}

void TForm1::repaintMarked() {
  play_.repaint();
  flush(play_.takeChangedRects());
}

void TForm1::follow(Timer timer, TickTimer& ticks) {
  if (!play_.timerEnabled(timer)) {
    if (ticks.running()) ticks.stop();
    return;
  }
  const int interval = play_.timerInterval(timer);
  if (!ticks.running() || ticks.interval() != interval) ticks.start(interval);
}

void TForm1::paintEvent(QPaintEvent* event) {
  // What the system asks for beyond our own flushes loses its marks, as any repaint does. The
  // buttons are opaque, so their own repaints never ask for the wall under them.
  const QRegion asked = event->region() - requested_;
  requested_ -= event->region();
  for (const QRect& r : asked) play_.invalidate(r);
  if (!asked.isEmpty()) scheduleRepaint();

  paintWall(*this, event->region(), play_.wall());
}

bool TForm1::underAButton(const QRect& r) const {
  return std::any_of(buttonRects_.begin(), buttonRects_.end(), [&](const QRect& b) { return b.contains(r); });
}

void TForm1::showNextFailure() {
  failureScheduled_ = false;
  if (failureBox_) return;
  const auto failure = play_.nextFailure();
  if (!failure) return;
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Tarvosh"),
                              QString::fromStdString(failure->message) + QLatin1Char('.'), QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  setDialogButtons(*box);
  connect(box, &QMessageBox::finished, this, [this] {
    failureBox_ = nullptr;
    refreshCursor(*this);
    activateWindow();
    giveKeyboardFocus(*this);  // without a window manager the keyboard would stay with the root window
    failureScheduled_ = true;
    QTimer::singleShot(0, this, &TForm1::showNextFailure);
  });
  failureBox_ = box;
  closeWhenDestroyedOutside(*box);  // else it would block the game's input unseen
  activateWhenExposed(*box);
  box->open();  // window-modal: the game's pointer and keys wait, its ticks go on
  giveKeyboardFocus(*box);
  // Qt leaves the keyboard with a window the box blocks if the focus lands there: its keys would be lost.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, box, [this, box](QWindow* focused) {
    if (focused && focused == windowHandle()) giveKeyboardFocus(*box);
  });
}

void TForm1::fitScreen(const QRect& geometry) {
  play_.setScreenSize(geometry.width(), geometry.height());
  unflushed_.resize(play_.wall().size());
  setGeometry(geometry);
  afterHandler();
}

}  // namespace tarvosh::shell
