// A port that forwards every call to another and writes each write as a JSON line, for replays and bug reports.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "swarm/forwarding_port.h"

namespace tarvosh {

// text as a JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string jsonString(std::string_view text);
// "#rrggbb", lower case.
std::string colourText(Rgb c);

// Reads pass through untraced; every write is traced after it was forwarded, even one that changes nothing.
class TracingPort final : public ForwardingPort {
 public:
  TracingPort(Port& inner, std::ostream& out) : ForwardingPort(inner), out_(out) {}

  // The first line of a trace: {"screen":[W,H],"count":N,"seed":S}.
  void header(int screenWidth, int screenHeight, int count, std::uint64_t seed);
  // A line of the caller's own, such as {"ev":"tick"}, written as given.
  void event(std::string_view jsonObject);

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

  void setTimerInterval(Timer t, int ms) override;
  void setTimerEnabled(Timer t, bool on) override;
  void hidePointer() override;
  void setFontSize(int points) override;
  void setFontColor(Rgb c) override;
  void setCaption(std::string_view text) override;

 private:
  void write(const std::string& jsonObject);
  std::ostream& out_;
};

}  // namespace tarvosh
