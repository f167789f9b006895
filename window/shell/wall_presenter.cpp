// Frames to the screen: rectangles gathered, the buttons cut out once, sent at the pacer's time.
#include "window/shell/wall_presenter.h"

#include <QTimer>

#include "window/shell/cut_out.h"
#include "window/shell/expose_repaint.h"
#include "window/shell/wall_copy.h"

namespace tarvosh::shell {

WallPresenter::WallPresenter(QWidget& form, std::unique_ptr<WallSink> sink, std::vector<QRect> buttons,
                             std::function<void()> repaint, std::function<void(const QRegion&)> exposed, Now now)
    : form_(form),
      sink_(std::move(sink)),
      buttons_(std::move(buttons)),
      repaint_(std::move(repaint)),
      exposed_(std::move(exposed)),
      now_(std::move(now)) {
  new ExposeRepaint(form);
  sink_->onExposed([this](const QRegion& region) { putBack(region); });
}

void WallPresenter::present(const window::Frame& frame, const QImage& wall) {
  wall_ = &wall;
  if (wall.size() != wallSize_) {
    wallSize_ = wall.size();
    unflushed_.resize(wallSize_);
  }
  for (const QRect& r : frame.changed) unflushed_.add(r);
  if (frame.endsTick) {
    flushNow();
  } else if (!unflushed_.empty() && !waiting()) {
    flushWhenDue();
  }
  if (frame.repaintWaits) scheduleRepaint();
}

// Qt's timer, where it stands in, may fire a little early: then the alarm is aimed again.
void WallPresenter::flushWhenDue() {
  const auto wait = pacer_.wait(now_());
  if (wait == Clock::duration::zero()) flushNow();
  else flushAlarm_.after(wait);
}

// The buttons are opaque and above the wall: what changes under them never shows, and leaving
// it out spares them a repaint each time a mosquito flies by.
void WallPresenter::flushNow() {
  flushAlarm_.cancel();
  if (unflushed_.empty()) return;
  shown_.clear();
  for (const QRect& r : unflushed_.take()) cutOut(r, buttons_, shown_);
  if (shown_.empty()) return;
  pacer_.flushed(now_());
  requested_ += sink_->show(shown_, *wall_);
}

// Coalesced: one repaint however many frames left areas marked before it runs.
void WallPresenter::scheduleRepaint() {
  if (repaintScheduled_) return;
  repaintScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    repaintScheduled_ = false;
    repaint_();
  });
}

QRegion WallPresenter::paint(const QRegion& region, const QImage& wall) {
  // The buttons are opaque, so their own repaints never ask for the wall under them.
  const QRegion asked = region - requested_;
  requested_ -= region;
  paintWall(form_, region, wall);
  sink_->paintedByQt();
  return asked;
}

// As it is now, without waiting for the game: the area must not show what covered it a moment longer.
void WallPresenter::putBack(const QRegion& region) {
  if (wall_) {
    shown_.clear();
    for (const QRect& r : region) cutOut(r & wall_->rect(), buttons_, shown_);
    if (!shown_.empty()) sink_->show(shown_, *wall_);
  }
  exposed_(region);
}

bool WallPresenter::onScreen() const {
  return unflushed_.empty() && !waiting() && requested_.isEmpty() && !repaintScheduled_;
}

}  // namespace tarvosh::shell
