// The recording stand-in for the play window.
#include "tests/support/fake_port.h"

#include <stdexcept>

namespace tarvosh::testing {

namespace {
// Stands in for the play window by keeping its state in plain fields and writing each change to a
// log as one line of text. Sprites live in a map that the constructor fills and createSprite
// extends, and the pen's settings are copied into each wall operation as it is drawn. Tests set
// sizes and failing files beforehand, then read the fields, the log or the filtered lists.
// Changing a sprite that is not in the map throws before anything is logged.
std::string rgbText(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx: "крыз" is 8
// bytes but 4 characters.
int utf8Length(std::string_view text) {
  int n = 0;
  for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;
  return n;
}
}  // namespace

FakePort::FakePort() {
  // Every named sprite gets an entry first, because the accessors use at(), which throws for a
  // missing one.
  for (Sprite s = 0; s < namedSpriteCount; ++s) sprites[s] = FakeSprite{};
  sprites[named::hlop] = FakeSprite{168, 168, 45, 180, true, false, "builtin"};
  sprites[named::pyatno] = FakeSprite{0, 0, 82, 89, false, false, "builtin"};
  sprites[named::StaticText1] = FakeSprite{0, 0, 0, 0, false, true, ""};
  // A holder's picture is its own name, so a sprite's picture later tells which holder it was
  // assigned from.
  for (int k = 1; k <= 8; ++k) sprites[holder(k)].picture = spriteName(holder(k));
}

void FakePort::setLeft(Sprite s, int v) {
  sprites.at(s).left = v;
  record("left " + spriteName(s) + " " + std::to_string(v));
}

void FakePort::setTop(Sprite s, int v) {
  sprites.at(s).top = v;
  record("top " + spriteName(s) + " " + std::to_string(v));
}

void FakePort::setVisible(Sprite s, bool v) {
  sprites.at(s).visible = v;
  record("visible " + spriteName(s) + (v ? " true" : " false"));
}

void FakePort::assignPicture(Sprite s, Sprite from) {
  auto& target = sprites.at(s);
  const auto& source = sprites.at(from);
  target.picture = source.picture;
  // Only an auto-sized sprite takes the source's size; others keep theirs and change the picture
  // alone.
  if (target.autoSize) {
    target.width = source.width;
    target.height = source.height;
  }
  record("picture " + spriteName(s) + " " + spriteName(from));
}

void FakePort::takePictureSize(FakeSprite& target, const std::string& file) {
  if (!target.autoSize) return;
  // Width and height are looked up separately, so a file given only a width of 50 measures 50 x
  // 32.
  target.width = pictureWidths.contains(file) ? pictureWidths.at(file) : 32;
  target.height = pictureHeights.contains(file) ? pictureHeights.at(file) : 32;
}

bool FakePort::loadPicture(Sprite s, std::string_view file) {
  const std::string name(file);
  const bool ok = !failingFiles.contains(name);
  // A failed load leaves the sprite's picture and size as they were, but is still logged.
  if (ok) {
    auto& target = sprites.at(s);
    target.picture = name;
    takePictureSize(target, name);
  }
  record("load " + spriteName(s) + " " + name + (ok ? " ok" : " failed"));
  return ok;
}

Sprite FakePort::createSprite() {
  // Numbers count up from firstMosquitoSprite and are not reused.
  const Sprite s = nextSprite_++;
  // A new sprite is visible and auto-sized but measures 0 x 0 until it gets a picture.
  sprites[s] = FakeSprite{0, 0, 0, 0, true, true, ""};
  record("create " + spriteName(s));
  return s;
}

void FakePort::setPenColor(Rgb c) {
  penColor = c;
  record("pen color " + rgbText(c));
}

void FakePort::setPenWidth(int w) {
  penWidth = w;
  record("pen width " + std::to_string(w));
}

void FakePort::setPenStyle(PenStyle s) {
  penStyle = s;
  record("pen style " + std::string(penStyleName(s)));
}

void FakePort::moveTo(int x, int y) {
  // The pen is stored by value, so a later colour change does not alter operations already
  // recorded.
  wall.push_back({WallOp::moveTo, x, y, penColor, penWidth, penStyle});
  record("moveto " + std::to_string(x) + " " + std::to_string(y));
}

void FakePort::lineTo(int x, int y) {
  wall.push_back({WallOp::lineTo, x, y, penColor, penWidth, penStyle});
  record("lineto " + std::to_string(x) + " " + std::to_string(y));
}

void FakePort::setPixel(int x, int y, Rgb c) {
  // The colour stored is the pixel's own; the pen's colour is neither used nor changed.
  wall.push_back({WallOp::pixel, x, y, c, penWidth, penStyle});
  record("pixel " + std::to_string(x) + " " + std::to_string(y) + " " + rgbText(c));
}

bool FakePort::loadBitmap(std::string_view file) {
  const std::string name(file);
  const bool ok = !failingFiles.contains(name);
  // A failed load also forgets the bitmap loaded before it, so drawing after it throws.
  loadedBitmap = ok ? name : "";
  record("bitmap " + name + (ok ? " ok" : " failed"));
  return ok;
}

void FakePort::drawBitmap(int x, int y) {
  if (loadedBitmap.empty()) throw std::logic_error("drawBitmap without a loaded bitmap");
  wall.push_back({WallOp::bitmap, x, y, penColor, penWidth, penStyle});
  record("draw " + std::to_string(x) + " " + std::to_string(y));
}

void FakePort::setTimerInterval(Timer t, int ms) {
  // Only Timer2's state is kept in fields; Timer1's calls show in the log alone.
  if (t == Timer::Timer2) timer2Interval = ms;
  record(std::string(t == Timer::Timer1 ? "timer1" : "timer2") + " interval " + std::to_string(ms));
}

void FakePort::setTimerEnabled(Timer t, bool on) {
  if (t == Timer::Timer2) timer2Enabled = on;
  record(std::string(t == Timer::Timer1 ? "timer1" : "timer2") + (on ? " enabled" : " disabled"));
}

void FakePort::hidePointer() {
  pointerHidden = true;
  record("cursor -1");
}

void FakePort::setFontSize(int points) {
  fontSize = points;
  record("font size " + std::to_string(points));
}

void FakePort::setFontColor(Rgb c) {
  fontColor = c;
  record("font color " + rgbText(c));
}

void FakePort::setCaption(std::string_view text) {
  caption = std::string(text);
  auto& label = sprites.at(named::StaticText1);
  // Sized by characters, not bytes: at the default 12 per character, "крыз" is 48 wide.
  label.width = captionWidthPerCharacter * utf8Length(text);
  label.height = captionHeight;
  record("caption " + caption);
}

// Matches at the start of a line only. The prefix is plain text, so "left m1" also matches "left
// m10 5"; a trailing space narrows it to one sprite.
std::vector<std::string> FakePort::callsStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& line : log)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

// The operations keep the order in which they were drawn.
std::vector<WallOp> FakePort::wallOps(WallOp::Kind kind) const {
  std::vector<WallOp> out;
  for (const auto& op : wall)
    if (op.kind == kind) out.push_back(op);
  return out;
}

}  // namespace tarvosh::testing
