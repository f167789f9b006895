// The play window without a display: wall, pen, components, repaints, picture loads, pointer routing.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "swarm/port.h"
#include "window/model/changed_area.h"
#include "window/model/component.h"
#include "window/model/inked_tiles.h"
#include "window/model/layer_grid.h"
#include "window/model/load_outcome.h"
#include "window/model/pen.h"
#include "window/model/picture_cache.h"
#include "window/model/pointer_capture.h"
#include "window/model/rects.h"
#include "window/model/repaint_marks.h"
#include "window/model/route_target.h"
#include "window/model/wall_memory.h"
#include "window/model/wall_pixels.h"

namespace tarvosh::window {

// The label's text needs fonts, so a QGuiApplication must exist before its caption, font size
// or colour is set.
class PlayModel final : public Port {
 public:
  // The design's components with their built-in pictures, on a white wall marked for a first repaint,
  // in the host's memory if it gives some.
  PlayModel(int screenWidth, int screenHeight, WallMemory* memory = nullptr);
  PlayModel(const PlayModel&) = delete;  // the swarm's sprites are handles into this one
  PlayModel& operator=(const PlayModel&) = delete;

  TARVOSH_PORT_OVERRIDES
  void drawStrokes(std::span<const Stroke> strokes) override;

  void setPictureFolder(std::filesystem::path dir) { pictureFolder_ = std::move(dir); }
  // A handler has ended: until the next call, each picture file is opened and checked at its first
  // read only (see PictureCache::startCheckSpan). Before the first call every read checks its file.
  void handlerEnded() { pictures_.startCheckSpan(); }
  void setScreenSize(int w, int h);  // a new white wall, marked whole for repaint
  // Moves the wall, pixels and all, into memory the host gives (nullptr: back to the model's own).
  // Given memory is the wall itself: a copy of wall() shares it and shows what is drawn later.
  void setWallMemory(WallMemory* memory);
  // A copy of the wall is to be made from what this returns before the model draws again: the
  // model looks for copies sharing its pixels at its first write after each call, not at every pixel.
  const QImage& wall() const {
    wallMaybeShared_ = true;
    return wall_;
  }

  bool repaintPending() const { return !changes_.empty(); }
  // Fills what is marked with white, then draws there the visible components bottom to top.
  void repaint();
  // The system asks for r to be repainted.
  void invalidate(const QRect& r);
  // The wall areas changed since the last call (marks drawn and areas repainted), as few
  // rectangles, which may overlap.
  std::vector<QRect> takeChangedRects() {
    takeInk();
    return changed_.take();
  }
  // The same as one region.
  QRegion takeChangedArea();

  // Where a move goes, the left button's capture included; it runs no handler.
  RouteTarget pointerMove(int x, int y);
  // Routes a press, the left button's capture included; the caller swats when it isSwatter().
  RouteTarget pointerPress(MouseButton b, int x, int y);
  void pointerRelease(MouseButton b, int x, int y);
  void cancelCapture() { capture_.cancel(); }
  // The topmost visible component or label whose rectangle holds the point, else the window.
  RouteTarget componentAt(int x, int y) const;

  // Every picture and bitmap load since the last take, in order, with its outcome.
  std::vector<LoadOutcome> takeLoads();
  // Takes the loads as takeLoads() does and keeps only the failures.
  std::vector<LoadOutcome> takeLoadErrors();
  bool timerEnabled(Timer t) const { return timers_[index(t)].enabled; }
  int timerInterval(Timer t) const { return timers_[index(t)].interval; }
  bool pointerHidden() const { return pointerHidden_; }
  bool visible(Sprite s) const { return at(s).visible; }
  const QImage& picture(Sprite s) const;
  QPoint penPosition() const { return pen_.position; }

 private:
  struct TimerSetting {
    bool enabled = false;
    int interval = 0;
  };
  static std::size_t index(Timer t) { return t == Timer::Timer1 ? 0 : 1; }
  const Component& at(Sprite s) const { return components_.at(static_cast<std::size_t>(s)); }
  Component& at(Sprite s) { return components_.at(static_cast<std::size_t>(s)); }
  const WallPixels& pixels();
  void buildDesign();
  void setBox(Sprite s, const QRect& box);
  void setPicture(Sprite s, const std::shared_ptr<const Picture>& picture);
  void relabel();
  // A change of a component's box, picture or visibility marks the box it covered or covers and
  // the part of it the picture inks. Which of the two is repainted is decided at the repaint, when
  // every pen write before it is known: the box where the pen wrote beside the ink since that
  // part was last repainted, else the ink's part alone, since the rest shows what lies beneath.
  struct ChangeMark {
    QRect ink;  // within box
    QRect box;
  };
  // Inline, as the marks' own fast path: a round marks about four boxes a sprite. `s` is known.
  void markComponent(Sprite s) {
    const Component& c = components_[static_cast<std::size_t>(s)];
    const QRect box = meet(c.box, pixels_.rect());
    if (box.isEmpty()) {  // off the wall: nothing to mark, and no mark stands for it
      if (lastMarked_ == s) lastMarked_ = noSprite;
      return;
    }
    addChange(c.inkWithin(box), box);
    lastMarked_ = s;
  }
  // What s covers before it changes. A sprite's move marks its box again right before each write:
  // when the change list ends with the mark s makes as it is, marking it again would add nothing.
  void markBefore(Sprite s) {
    if (lastMarked_ != s) markComponent(s);
  }
  // What s covers after its box or picture changed; hidden, it marks nothing, and the change
  // list's last mark no longer stands for it.
  void markAfter(Sprite s) {
    if (components_[static_cast<std::size_t>(s)].visible) markComponent(s);
    else if (lastMarked_ == s) lastMarked_ = noSprite;
  }
  // Two marks of one box are one mark of the box around their inks: whatever the repaint picks,
  // it paints no more than the box, and the box beside both inks is looked at for the pen's
  // writes as before. `box` lies on the wall and is not empty; `ink` lies in it.
  void addChange(const QRect& ink, const QRect& box) {
    lastMarked_ = noSprite;
    if (!changes_.empty() && changes_.back().box == box) {
      QRect& last = changes_.back().ink;
      if (last != ink) last = unite(last, ink);
      return;
    }
    changes_.push_back({ink, box});
  }
  void clearChanges() {
    changes_.clear();
    lastMarked_ = noSprite;
  }
  void markArea(const QRect& r);  // repainted whole
  bool inkedBeside(const ChangeMark& m) const;  // an inked tile meets the box outside the ink
  void takeInk();  // the pen's writes so far into inked_
  void failLoad(std::string_view file, std::string message);
  PictureRead readPicture(std::string_view file, Picture::Kind kind);
  void paintArea(const WallPixels& wall, const QRect& area, std::span<const int> layers);
  QImage newWall(int w, int h);

  WallMemory* memory_ = nullptr;  // the host's, or none: the wall's memory is its own
  WallMemory::Block block_;       // the memory_'s the wall lies in
  QImage wall_;
  WallPixels pixels_;  // wall_'s memory; see pixels()
  mutable bool wallMaybeShared_ = true;  // wall() was called, or wall_ replaced, since pixels() last looked
  Pen pen_;
  std::vector<Component> components_;  // indexed by sprite, which is also the layer order
  std::vector<ChangeMark> changes_;  // since the last repaint, in order
  static constexpr Sprite noSprite = -1;
  // The component whose mark, as it is now, changes_ ends with (box and all): none when unknown.
  Sprite lastMarked_ = noSprite;
  RepaintMarks marks_;               // what the repaint paints, built from changes_
  InkedTiles inked_;
  LayerGrid grid_;  // rebuilt at every repaint
  ChangedArea changed_;
  PointerCapture capture_;
  std::filesystem::path pictureFolder_ = ".";
  PictureCache pictures_;
  QImage bitmap_;  // the last bitmap loaded for the wall; null after a failed load
  std::vector<LoadOutcome> loads_;
  std::array<TimerSetting, 2> timers_{TimerSetting{true, 2}, TimerSetting{false, 1}};
  bool pointerHidden_ = false;
  std::string caption_;
  int fontPoints_ = 8;
  Rgb fontColor_{};
};

}  // namespace tarvosh::window
