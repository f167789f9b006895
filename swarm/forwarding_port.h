// A port that passes every operation on to another: a decorator overrides only the operations it adds to.
// Strokes come to it as the single operations they are made of, so a decorator sees each of them.
#pragma once

#include "swarm/port.h"

namespace tarvosh {

class ForwardingPort : public Port {
 public:
  explicit ForwardingPort(Port& inner) : inner_(inner) {}

  int left(Sprite s) const override { return inner_.left(s); }
  int top(Sprite s) const override { return inner_.top(s); }
  int width(Sprite s) const override { return inner_.width(s); }
  int height(Sprite s) const override { return inner_.height(s); }
  void setLeft(Sprite s, int v) override { inner_.setLeft(s, v); }
  void setTop(Sprite s, int v) override { inner_.setTop(s, v); }
  void setVisible(Sprite s, bool v) override { inner_.setVisible(s, v); }
  void assignPicture(Sprite s, Sprite holder) override { inner_.assignPicture(s, holder); }
  bool loadPicture(Sprite s, std::string_view file) override { return inner_.loadPicture(s, file); }
  Sprite createSprite() override { return inner_.createSprite(); }

  void setPenColor(Rgb c) override { inner_.setPenColor(c); }
  void setPenWidth(int w) override { inner_.setPenWidth(w); }
  void setPenStyle(PenStyle s) override { inner_.setPenStyle(s); }
  void moveTo(int x, int y) override { inner_.moveTo(x, y); }
  void lineTo(int x, int y) override { inner_.lineTo(x, y); }
  void setPixel(int x, int y, Rgb c) override { inner_.setPixel(x, y, c); }
  bool loadBitmap(std::string_view file) override { return inner_.loadBitmap(file); }
  void drawBitmap(int x, int y) override { inner_.drawBitmap(x, y); }

  int screenWidth() const override { return inner_.screenWidth(); }
  int screenHeight() const override { return inner_.screenHeight(); }
  void setTimerInterval(Timer t, int ms) override { inner_.setTimerInterval(t, ms); }
  void setTimerEnabled(Timer t, bool on) override { inner_.setTimerEnabled(t, on); }
  void hidePointer() override { inner_.hidePointer(); }
  void setFontSize(int points) override { inner_.setFontSize(points); }
  void setFontColor(Rgb c) override { inner_.setFontColor(c); }
  void setCaption(std::string_view text) override { inner_.setCaption(text); }

 private:
  Port& inner_;
};

}  // namespace tarvosh
