// A recording stand-in for the play window: sprites with sizes the test sets, and a log of every call.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/quiet_port.h"

namespace tarvosh::testing {

struct FakeSprite {
  int left = 0;
  int top = 0;
  int width = 32;
  int height = 32;
  bool visible = false;
  bool autoSize = false;
  std::string picture;  // "i3" for a holder's picture, the file name for a loaded one
};

// One drawing call on the wall, with the pen as it stood.
struct WallOp {
  enum Kind { moveTo, lineTo, pixel, bitmap } kind;
  int x = 0;
  int y = 0;
  Rgb color{};      // the pen colour, or the pixel's colour
  int width = 0;    // pen width
  PenStyle style = PenStyle::solid;
  friend bool operator==(const WallOp&, const WallOp&) = default;
};

class FakePort final : public QuietPort {
 public:
  FakePort();

  int left(Sprite s) const override { return at(s).left; }
  int top(Sprite s) const override { return at(s).top; }
  int width(Sprite s) const override { return at(s).width; }
  int height(Sprite s) const override { return at(s).height; }
  void setLeft(Sprite s, int v) override;
  void setTop(Sprite s, int v) override;
  void setVisible(Sprite s, bool v) override;
  void assignPicture(Sprite s, Sprite holder) override;
  bool loadPicture(Sprite s, std::string_view file) override;
  Sprite createSprite() override;

  void setPenColor(Rgb c) override;
  void setPenWidth(int w) override;
  void setPenStyle(PenStyle s) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void setPixel(int x, int y, Rgb c) override;
  bool loadBitmap(std::string_view file) override;
  void drawBitmap(int x, int y) override;

  int screenWidth() const override { return screenW; }
  int screenHeight() const override { return screenH; }
  void setTimerInterval(Timer t, int ms) override;
  void setTimerEnabled(Timer t, bool on) override;
  void hidePointer() override;
  void setFontSize(int points) override;
  void setFontColor(Rgb c) override;
  void setCaption(std::string_view text) override;

  FakeSprite& sprite(Sprite s) { return sprites.at(s); }
  const FakeSprite& at(Sprite s) const { return sprites.at(s); }
  // Calls whose log line starts with prefix, e.g. "left m1" or "load".
  std::vector<std::string> callsStartingWith(const std::string& prefix) const;
  std::vector<WallOp> wallOps(WallOp::Kind kind) const;

  int screenW = 1024;
  int screenH = 768;
  std::set<std::string> failingFiles;           // loads of these return false
  std::map<std::string, int> pictureWidths;     // picture sizes by file name; 32 x 32 otherwise
  std::map<std::string, int> pictureHeights;
  int captionWidthPerCharacter = 12;            // the label's size after setCaption
  int captionHeight = 46;

  std::map<Sprite, FakeSprite> sprites;
  std::vector<std::string> log;                 // every call, one readable line each
  std::vector<WallOp> wall;
  Rgb penColor{};
  int penWidth = 1;
  PenStyle penStyle = PenStyle::solid;
  int timer2Interval = 1000;
  bool timer2Enabled = false;
  bool pointerHidden = false;
  int fontSize = 8;
  Rgb fontColor{};
  std::string caption;
  std::string loadedBitmap;                     // empty when none is loaded

 private:
  void record(const std::string& line) { log.push_back(line); }
  void takePictureSize(FakeSprite& target, const std::string& file);
  Sprite nextSprite_ = firstMosquitoSprite;
};

}  // namespace tarvosh::testing
