// TForm1, the play window on the screen: turns Qt events into calls on the game and shows its wall.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>

#include "swarm/swarm.h"
#include "window/model/changed_area.h"
#include "window/model/play_model.h"
#include "window/play/play.h"
#include "window/shell/flush_pacer.h"
#include "window/shell/form_buttons.h"
#include "window/shell/tick_timer.h"
#include "window/shell/wall_sink.h"
#include "window/startup/launch_options.h"

namespace tarvosh::shell {

class TForm1 final : public QWidget {
 public:
  // Builds the window at the screen's logical size and runs FormCreate with the launch's count, which
  // must be set by then. The path to the screen is chosen by makeSink, once the window is made.
  explicit TForm1(const LaunchOptions& launch, QScreen* screen = nullptr, const WallSinkMaker& makeSink = makeWallSink);

  // Frameless over the whole screen: the geometry first, since without a window manager
  // full-screen alone leaves a small window.
  void showCoveringScreen();

  window::Play& play() { return play_; }
  window::PlayModel& model() { return play_.model(); }
  const Swarm& swarm() const { return play_.swarm(); }
  const FormButtons& buttons() const { return buttons_; }
  // The picture error box on screen, if any.
  QMessageBox* failureBox() const { return failureBox_; }
  // Which path takes the wall to the screen: "x11-shm" or "backing-store".
  std::string_view wallPath() const { return sink_->name(); }
  // Everything the wall shows has gone to the screen: nothing marked, waiting or unpainted.
  bool wallOnScreen() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void BitBtn1Click();
  void Timer1Tick();
  void Timer2Tick();
  void pointerPressed(QMouseEvent* event);
  // What every call on the game is followed by: its changes to the screen, the repaint it left,
  // the timers it set and the failures it met.
  void afterHandler();
  void flush(const std::vector<QRect>& changed);
  void flushNow();
  void scheduleRepaint();
  void repaintMarked();
  void follow(Timer timer, TickTimer& ticks);
  bool underAButton(const QRect& r) const;
  void showNextFailure();
  void fitScreen(const QRect& geometry);

  QScreen* screen_ = nullptr;
  std::unique_ptr<WallSink> sink_;  // before the game, whose wall may lie in its memory
  window::Play play_;
  TickTimer timer1_;
  TickTimer timer2_;
  FormButtons buttons_;
  window::ChangedArea unflushed_;  // changed on the wall, waiting for the pacer
  std::vector<QRect> buttonRects_;
  std::vector<QRect> shown_;       // kept to spare an allocation at every flush
  FlushPacer pacer_;
  QTimer flushTimer_;
  QRegion requested_;  // flushed by us and not painted yet; other paint areas are the system's
  bool repaintScheduled_ = false;
  bool failureScheduled_ = false;
  QPointer<QMessageBox> failureBox_;
  std::filesystem::path pictures_;  // the folder the player named, which the boxes name with the file
};

}  // namespace tarvosh::shell
