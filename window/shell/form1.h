// TForm1, the play window on the screen: turns Qt events into calls on the game and hands each frame on.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "window/play/frame.h"
#include "window/play/play.h"
#include "window/shell/form_buttons.h"
#include "window/shell/tick_timer.h"
#include "window/shell/wall_presenter.h"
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

  const FormButtons& buttons() const { return buttons_; }
  // The picture error box on screen, if any.
  QMessageBox* failureBox() const { return failureBox_; }
  // Which path takes the wall to the screen: "x11-shm" or "backing-store".
  std::string_view wallPath() const { return presenter_->path(); }
  // Everything the wall shows has gone to the screen: nothing marked, waiting or unpainted.
  bool wallOnScreen() const { return presenter_->onScreen(); }
  // The game, for tests to look into (see play_insight.h).
  const window::Play& game() const { return *play_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void pointerPressed(QMouseEvent* event);
  // What every call on the game is followed by: the frame to the presenter, the timers it set,
  // the pointer it wants and the failures it met.
  void handOver(const window::Frame& frame);
  void scheduleFailure();
  void showNextFailure();
  void fitScreen(const QRect& geometry);

  QScreen* screen_ = nullptr;
  FormButtons buttons_;
  std::unique_ptr<WallPresenter> presenter_;  // before the game, whose wall may lie in its sink's memory
  std::unique_ptr<window::Play> play_;
  TickTimer timer1_;
  TickTimer timer2_;
  std::optional<bool> pointerHidden_;  // as last set on the window
  bool failureScheduled_ = false;
  QPointer<QMessageBox> failureBox_;
  std::filesystem::path pictures_;  // the folder the player named, which the boxes name with the file
};

}  // namespace tarvosh::shell
