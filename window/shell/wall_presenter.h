// The one path from the game's frames to the screen: the sink, what is not shown yet, the buttons, the pacing, the exposes.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "window/model/changed_area.h"
#include "window/model/wall_memory.h"
#include "window/play/frame.h"
#include "window/shell/flush_pacer.h"
#include "window/shell/steady_alarm.h"
#include "window/shell/wall_sink.h"

namespace tarvosh::shell {

class WallPresenter final : public QObject {
 public:
  using Clock = FlushPacer::Clock;
  using Now = std::function<Clock::time_point()>;

  // `buttons` are opaque and above the wall: what changes under them is never sent. `repaint` is
  // called from the event loop, once no input waits, after a frame that left a repaint waiting;
  // `exposed` with what the system asked a window of the sink's own to redraw, put back from the
  // wall by then, which the game must repaint.
  WallPresenter(QWidget& form, std::unique_ptr<WallSink> sink, std::vector<QRect> buttons,
                std::function<void()> repaint, std::function<void(const QRegion&)> exposed, Now now = Clock::now);

  // The memory the wall is to live in, or nullptr for the game's own.
  window::WallMemory* wallMemory() { return sink_->memory(); }
  // Which path takes the wall to the screen: "x11-shm" or "backing-store".
  std::string_view path() const { return sink_->name(); }

  // Shows the frame's rectangles of `wall`, which must outlive the presenter: a tick's at once,
  // others paced (see FlushPacer).
  void present(const window::Frame& frame, const QImage& wall);
  // From the form's paintEvent: paints the region from the wall. Returns the part the system asked
  // for, which the game must repaint; our own flushes through the widget are not that.
  QRegion paint(const QRegion& region, const QImage& wall);

  // Everything presented has gone to the screen: nothing waiting, unpainted or to be repainted.
  bool onScreen() const;
  // Changes wait for the pacer.
  bool waiting() const { return flushAlarm_.isSet(); }

 private:
  void flushWhenDue();
  void flushNow();
  void scheduleRepaint();
  void putBack(const QRegion& region);

  QWidget& form_;
  std::unique_ptr<WallSink> sink_;
  std::vector<QRect> buttons_;
  std::function<void()> repaint_;
  std::function<void(const QRegion&)> exposed_;
  Now now_;
  const QImage* wall_ = nullptr;   // the wall of the last frame
  QSize wallSize_;
  window::ChangedArea unflushed_;  // changed on the wall, not sent yet
  std::vector<QRect> shown_;       // kept to spare an allocation at every flush
  FlushPacer pacer_;
  SteadyAlarm flushAlarm_{[this] { flushWhenDue(); }};
  QRegion requested_;  // flushed through the widget and not painted yet; other paint areas are the system's
  bool repaintScheduled_ = false;
};

}  // namespace tarvosh::shell
