// The play window's model: every port operation, the repaint rule, loads and pointer routing.
#include "window/model/play_model.h"

#include <QPainter>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdlib>

#include "window/model/builtin_pictures.h"
#include "window/model/label_face.h"
#include "window/model/picture_file.h"
#include "window/model/wall_prefetch.h"

namespace tarvosh::window {

namespace {

QSize wallSize(int w, int h) { return QSize(std::max(1, w), std::max(1, h)); }

QImage imageOn(const WallMemory::Block& block, QSize size) {
  return QImage(block.bits, size.width(), size.height(), block.bytesPerLine, QImage::Format_RGB32);
}

Component holderComponent(int k) {
  Component c;
  const int side = k == 1 ? 33 : 32;  // the design gives i1 a box one pixel larger
  c.box = QRect(0, 0, side, side);
  c.picture = std::make_shared<const Picture>(builtinHolderPicture(k));
  c.face = faceOf(*c.picture, false);
  return c;
}

Component keyedComponent(QRect box, bool visible, Picture picture) {
  Component c;
  c.box = box;
  c.visible = visible;
  c.colourKeyed = true;
  c.picture = std::make_shared<const Picture>(std::move(picture));
  c.face = faceOf(*c.picture, true);
  return c;
}

// A repaint writes a few rows of many sprites spread over the whole wall, one page or two per
// row: in 4 KiB pages the address translations miss on most rows, so the model's own wall asks
// for huge pages. Where there are none it is ordinary memory; a wall smaller than one stays there.
#if defined(__linux__)
constexpr std::size_t hugePage = std::size_t{2} << 20;

void freeWall(void* bits) { std::free(bits); }

QImage ownWall(QSize size) {
  const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
  const std::size_t bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(size.height());
  if (bytes < hugePage) return QImage(size, QImage::Format_RGB32);
  const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;  // the last huge page whole
  void* bits = std::aligned_alloc(hugePage, rounded);
  if (!bits) return QImage(size, QImage::Format_RGB32);
  madvise(bits, rounded, MADV_HUGEPAGE);
  return QImage(static_cast<uchar*>(bits), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
                freeWall, bits);
}
#else
QImage ownWall(QSize size) { return QImage(size, QImage::Format_RGB32); }
#endif

}  // namespace

PlayModel::PlayModel(int screenWidth, int screenHeight, WallMemory* memory)
    : memory_(memory), wall_(newWall(screenWidth, screenHeight)), pixels_(WallPixels::of(wall_)), changed_(wall_.size()) {
  buildDesign();
  inked_.resize(wall_.size());
  markArea(wall_.rect());
}

int PlayModel::left(Sprite s) const { return at(s).box.left(); }
int PlayModel::top(Sprite s) const { return at(s).box.top(); }
int PlayModel::width(Sprite s) const { return at(s).box.width(); }
int PlayModel::height(Sprite s) const { return at(s).box.height(); }
int PlayModel::screenWidth() const { return pixels_.width; }
int PlayModel::screenHeight() const { return pixels_.height; }

void PlayModel::setPenColor(Rgb c) { pen_.color = c; }
void PlayModel::setPenWidth(int w) { pen_.width = w; }
void PlayModel::setPenStyle(PenStyle style) { pen_.style = style; }
void PlayModel::moveTo(int x, int y) { pen_.position = QPoint(x, y); }

void PlayModel::setTimerInterval(Timer t, int ms) { timers_[index(t)].interval = ms; }
void PlayModel::setTimerEnabled(Timer t, bool on) { timers_[index(t)].enabled = on; }
void PlayModel::hidePointer() { pointerHidden_ = true; }

// A white wall in the host's memory if it gave some, else in the model's own.
QImage PlayModel::newWall(int w, int h) {
  const QSize size = wallSize(w, h);
  if (memory_) block_ = memory_->wallMemory(size.width(), size.height());
  QImage wall = memory_ ? imageOn(block_, size) : ownWall(size);
  wall.fill(Qt::white);
  return wall;
}

// A host may keep a copy of the wall, sharing its memory: the write after that detaches first,
// as QImage's own writers would, so the copy keeps what it showed. Memory the host gave is never
// left that way, since the display reads it: the wall is wrapped around it afresh instead.
// Only a call of wall() can make a copy, so sharing is looked for once after each; whether the
// display still reads is asked at every write, since the host may have sent the wall since.
const WallPixels& PlayModel::pixels() {
  if (memory_) memory_->finishReading();
  if (wallMaybeShared_) {
    if (!wall_.isDetached()) {
      if (memory_) wall_ = imageOn(block_, wall_.size());
      pixels_ = WallPixels::of(wall_);
    }
    wallMaybeShared_ = false;
  }
  return pixels_;
}

void PlayModel::setWallMemory(WallMemory* memory) {
  if (memory_) memory_->finishReading();
  const QImage old = memory_ ? wall_.copy() : wall_;  // the next block may take the place of the last
  memory_ = memory;
  if (memory) block_ = memory->wallMemory(old.width(), old.height());
  wall_ = memory ? imageOn(block_, old.size()) : ownWall(old.size());
  pixels_ = WallPixels::of(wall_);
  for (int y = 0; y < old.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(old.constScanLine(y));
    std::copy(from, from + old.width(), pixels_.row(y));
  }
}

void PlayModel::buildDesign() {
  components_.resize(namedSpriteCount);
  for (int k = 1; k <= 8; ++k) components_[holder(k)] = holderComponent(k);
  components_[named::StaticText1].isLabel = true;
  components_[named::pyatno] = keyedComponent(QRect(0, 0, 82, 89), false, builtinSplatPicture());
  components_[named::hlop] = keyedComponent(QRect(168, 168, 45, 180), true, builtinSwatterPicture());
}

// A hidden component covers nothing, so changing it marks nothing.
void PlayModel::setBox(Sprite s, const QRect& box) {
  Component& c = at(s);
  if (c.box == box) return;
  if (c.visible) markBefore(s);
  c.box = box;
  markAfter(s);
}

void PlayModel::setLeft(Sprite s, int v) { setBox(s, at(s).box.translated(v - left(s), 0)); }

void PlayModel::setTop(Sprite s, int v) { setBox(s, at(s).box.translated(0, v - top(s))); }

void PlayModel::setVisible(Sprite s, bool v) {
  Component& c = at(s);
  if (c.visible == v) return;
  c.visible = v;
  markComponent(s);
}

void PlayModel::setPicture(Sprite s, const std::shared_ptr<const Picture>& given) {
  static const Picture none;
  const Picture& picture = given ? *given : none;
  Component& c = at(s);
  if (c.visible) markBefore(s);
  const QRect before = c.box;
  c.face = faceOf(picture, c.colourKeyed, c.autoSize ? QSize() : c.box.size());
  if (c.autoSize && !picture.empty()) c.box.setSize(picture.size());
  c.picture = given;  // a sprite may be given its own picture
  // A mosquito's new picture has the size of the last: its mark is the one just made, with the
  // new ink added, as addChange would make it.
  if (c.visible && lastMarked_ == s && c.box == before) {
    ChangeMark& last = changes_.back();
    last.ink = unite(last.ink, c.inkWithin(last.box));
    return;
  }
  markAfter(s);
}

const QImage& PlayModel::picture(Sprite s) const {
  static const QImage none;
  const Component& c = at(s);
  return c.picture ? c.picture->image : none;
}

void PlayModel::assignPicture(Sprite s, Sprite holder) { setPicture(s, at(holder).picture); }

void PlayModel::failLoad(std::string_view file, std::string message) {
  loads_.push_back({std::string(file), std::move(message)});
}

bool PlayModel::loadPicture(Sprite s, std::string_view file) {
  at(s);  // an unknown sprite throws before any file is read
  const Picture::Kind kind = kindByExtension(file);
  if (kind == Picture::Kind::none) {
    failLoad(file, unknownExtension(file));
    return false;
  }
  PictureRead read = readPicture(file, kind);
  if (!read.picture) {
    failLoad(file, read.message);
    return false;
  }
  setPicture(s, std::make_shared<const Picture>(std::move(*read.picture)));
  loads_.push_back({std::string(file), ""});
  return true;
}

PictureRead PlayModel::readPicture(std::string_view file, Picture::Kind kind) {
  return pictures_.read(pictureFolder_, file, kind, pictureBoundFor(pixels_.width, pixels_.height));
}

Sprite PlayModel::createSprite() {
  Component c;
  c.visible = true;
  c.autoSize = true;
  components_.push_back(c);
  return static_cast<Sprite>(components_.size() - 1);
}

void PlayModel::lineTo(int x, int y) { drawLine(pixels(), pen_, QPoint(x, y), changed_); }

void PlayModel::setPixel(int x, int y, Rgb c) { setWallPixel(pixels(), QPoint(x, y), c, changed_); }

// The single operations in their order, with no call between them: a splash is about 60,000 of them.
void PlayModel::drawStrokes(std::span<const Stroke> strokes) {
  const WallPixels& wall = pixels();
  for (const Stroke& s : strokes) {
    pen_.color = s.color;
    pen_.width = s.width;
    if (s.hasLine) {
      pen_.position = QPoint(s.lineFrom.x, s.lineFrom.y);
      drawLine(wall, pen_, QPoint(s.lineTo.x, s.lineTo.y), changed_);
    }
    setWallPixel(wall, QPoint(s.near.x, s.near.y), pureRed, changed_);
    setWallPixel(wall, QPoint(s.far.x, s.far.y), pureRed, changed_);
  }
}

// A failed load leaves no bitmap to draw: the stale one would bake the wrong picture.
bool PlayModel::loadBitmap(std::string_view file) {
  PictureRead read = readPicture(file, Picture::Kind::bitmap);
  if (!read.picture) {
    bitmap_ = QImage();
    failLoad(file, read.message);
    return false;
  }
  bitmap_ = read.picture->image;
  loads_.push_back({std::string(file), ""});
  return true;
}

void PlayModel::drawBitmap(int x, int y) {
  if (bitmap_.isNull()) return;
  const QRect area = QRect(QPoint(x, y), bitmap_.size()).intersected(wall_.rect());
  if (area.isEmpty()) return;
  pixels();  // waits for the display and keeps the wall where it is
  {
    QPainter painter(&wall_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), bitmap_, area.translated(-x, -y));
  }
  pixels_ = WallPixels::of(wall_);  // the painter wrote through the image
  changed_.add(area);
  inked_.add(area);
}

void PlayModel::relabel() {
  Component& label = at(named::StaticText1);
  if (label.visible) markBefore(named::StaticText1);
  LabelText text = renderLabel(caption_, fontPoints_, fontColor_);
  label.box.setSize(text.size);
  label.face = std::make_shared<const Face>(text.face);
  markAfter(named::StaticText1);
}

void PlayModel::setFontSize(int points) {
  fontPoints_ = points;
  relabel();
}

void PlayModel::setFontColor(Rgb c) {
  fontColor_ = c;
  relabel();
}

void PlayModel::setCaption(std::string_view text) {
  caption_ = std::string(text);
  relabel();
}

void PlayModel::setScreenSize(int w, int h) {
  if (memory_) memory_->finishReading();
  wall_ = QImage();  // the old memory goes back before the new is asked for
  wall_ = newWall(w, h);
  pixels_ = WallPixels::of(wall_);
  changed_.resize(wall_.size());
  inked_.resize(wall_.size());
  clearChanges();
  markArea(wall_.rect());
}

void PlayModel::invalidate(const QRect& r) { markArea(r); }

void PlayModel::markArea(const QRect& r) {
  const QRect area = meet(r, pixels_.rect());
  if (!area.isEmpty()) addChange(area, area);
}

void PlayModel::takeInk() {
  if (changed_.tiles().empty()) return;
  inked_.add(changed_.tiles());
  changed_.closeTiles();
}

bool PlayModel::inkedBeside(const ChangeMark& m) const {
  if (inked_.empty()) return false;
  const QRect& b = m.box;
  const QRect& i = m.ink;
  if (i.isEmpty()) return inked_.meets(b);
  return inked_.meets(QRect(QPoint(b.left(), b.top()), QPoint(b.right(), i.top() - 1))) ||
         inked_.meets(QRect(QPoint(b.left(), i.bottom() + 1), QPoint(b.right(), b.bottom()))) ||
         inked_.meets(QRect(QPoint(b.left(), i.top()), QPoint(i.left() - 1, i.bottom()))) ||
         inked_.meets(QRect(QPoint(i.right() + 1, i.top()), QPoint(b.right(), i.bottom())));
}

// Every change is decided here, after the pen's last write before the repaint. The wall's lines
// of the groups a dozen ahead are asked for while a group is painted: one pass over all of them
// first waited as long as the paint then saved.
void PlayModel::repaint() {
  constexpr std::size_t prefetchLead = 12;
  if (changes_.empty()) return;
  takeInk();
  const bool clean = inked_.empty();  // nearly always in a round: no look at the tiles per mark
  for (const ChangeMark& m : changes_) marks_.add(!clean && inkedBeside(m) ? m.box : m.ink);
  clearChanges();
  if (marks_.empty()) return;
  const WallPixels& wall = pixels();
  grid_.reset(wall_.size(), components_.size());
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const Component& c = components_[i];
    if (c.visible) grid_.add(static_cast<int>(i), meet(c.drawnRect(), wall.rect()));
  }
  // The layers are looked up once per group, and each group changes one box: the display takes
  // a few larger rectangles faster than many slivers.
  marks_.forEachGroup([&](const QRect& box, std::span<const QRect> areas) {
    const std::span<const int> layers = grid_.layersMeeting(box);
    for (const QRect& area : areas) {
      paintArea(wall, area, layers);
      inked_.repainted(area);
    }
    changed_.add(box);
  }, [&](const QRect& box) { prefetchForWriting(wall, box); }, prefetchLead);
  marks_.clear();
  inked_.recount();
}

// White, then the components bottom to top among `layers` (those near the area, from the grid,
// which keeps what each draws); the bottom one is copied already over white.
void PlayModel::paintArea(const WallPixels& wall, const QRect& area, std::span<const int> layers) {
  bool bottom = true;
  for (const int layer : layers) {
    const QRect part = meet(grid_.drawn(layer), area);
    if (part.isEmpty()) continue;
    const Component& c = components_[static_cast<std::size_t>(layer)];
    if (bottom) {
      c.face->drawOnWhite(wall, c.box.topLeft(), area, part);
      bottom = false;
    } else {
      c.face->draw(wall, c.box.topLeft(), part);
    }
  }
  if (bottom) fillWhite(wall, area);
}

RouteTarget PlayModel::componentAt(int x, int y) const {
  for (std::size_t i = components_.size(); i-- > 0;) {
    const Component& c = components_[i];
    if (c.visible && c.box.contains(x, y)) return componentTarget(static_cast<Sprite>(i));
  }
  return windowTarget();
}

RouteTarget PlayModel::pointerMove(int x, int y) { return capture_.receiver(componentAt(x, y)); }

RouteTarget PlayModel::pointerPress(MouseButton b, int x, int y) {
  return capture_.press(b, componentAt(x, y));
}

void PlayModel::pointerRelease(MouseButton b, int /*x*/, int /*y*/) { capture_.release(b); }

QRegion PlayModel::takeChangedArea() {
  QRegion area;
  for (const QRect& r : takeChangedRects()) area += r;
  return area;
}

std::vector<LoadOutcome> PlayModel::takeLoads() {
  std::vector<LoadOutcome> taken;
  taken.swap(loads_);
  return taken;
}

std::vector<LoadOutcome> PlayModel::takeLoadErrors() {
  std::vector<LoadOutcome> errors;
  for (auto& load : takeLoads()) {
    if (load.failed()) errors.push_back(std::move(load));
  }
  return errors;
}

}  // namespace tarvosh::window
