// Every port call forwarded, then written as one JSON object per line.
#include "swarm/tracing_port.h"

#include <array>

namespace tarvosh {

namespace {
constexpr std::array<char, 16> hexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

void appendHexByte(std::string& out, unsigned byte) {
  out += hexDigits[(byte >> 4) & 0xF];
  out += hexDigits[byte & 0xF];
}

void appendEscaped(std::string& out, char ch) {
  switch (ch) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  const auto byte = static_cast<unsigned char>(ch);
  if (byte < 0x20) {
    out += "\\u00";
    appendHexByte(out, byte);
  } else {
    out += ch;  // bytes of UTF-8 sequences included
  }
}

std::string point(int x, int y) { return "[" + std::to_string(x) + "," + std::to_string(y) + "]"; }

std::string boolText(bool v) { return v ? "true" : "false"; }

std::string styleText(PenStyle s) {
  switch (s) {
    case PenStyle::solid: return "solid";
    case PenStyle::dash: return "dash";
    case PenStyle::dot: return "dot";
  }
  return "solid";
}

std::string timerText(Timer t) { return t == Timer::Timer1 ? "Timer1" : "Timer2"; }

std::string name(Sprite s) { return jsonString(spriteName(s)); }
}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) appendEscaped(out, ch);
  out += '"';
  return out;
}

std::string colourText(Rgb c) {
  std::string out = "#";
  appendHexByte(out, c.r);
  appendHexByte(out, c.g);
  appendHexByte(out, c.b);
  return out;
}

void TracingPort::write(const std::string& jsonObject) { out_ << jsonObject << '\n'; }

void TracingPort::header(int screenWidth, int screenHeight, int count, std::uint64_t seed) {
  write(R"({"screen":)" + point(screenWidth, screenHeight) + R"(,"count":)" + std::to_string(count) +
        R"(,"seed":)" + std::to_string(seed) + "}");
}

void TracingPort::event(std::string_view jsonObject) { write(std::string(jsonObject)); }

void TracingPort::setLeft(Sprite s, int v) {
  ForwardingPort::setLeft(s, v);
  write(R"({"left":)" + name(s) + R"(,"v":)" + std::to_string(v) + "}");
}

void TracingPort::setTop(Sprite s, int v) {
  ForwardingPort::setTop(s, v);
  write(R"({"top":)" + name(s) + R"(,"v":)" + std::to_string(v) + "}");
}

void TracingPort::setVisible(Sprite s, bool v) {
  ForwardingPort::setVisible(s, v);
  write(R"({"visible":)" + name(s) + R"(,"v":)" + boolText(v) + "}");
}

void TracingPort::assignPicture(Sprite s, Sprite holder) {
  ForwardingPort::assignPicture(s, holder);
  write(R"({"picture":)" + name(s) + R"(,"from":)" + name(holder) + "}");
}

bool TracingPort::loadPicture(Sprite s, std::string_view file) {
  const bool ok = ForwardingPort::loadPicture(s, file);
  write(R"({"load":)" + name(s) + R"(,"file":)" + jsonString(file) + R"(,"ok":)" + boolText(ok) + "}");
  return ok;
}

Sprite TracingPort::createSprite() {
  const Sprite s = ForwardingPort::createSprite();
  write(R"({"create":)" + name(s) + "}");
  return s;
}

void TracingPort::setPenColor(Rgb c) {
  ForwardingPort::setPenColor(c);
  write(R"({"pen":"color","v":")" + colourText(c) + "\"}");
}

void TracingPort::setPenWidth(int w) {
  ForwardingPort::setPenWidth(w);
  write(R"({"pen":"width","v":)" + std::to_string(w) + "}");
}

void TracingPort::setPenStyle(PenStyle s) {
  ForwardingPort::setPenStyle(s);
  write(R"({"pen":"style","v":")" + styleText(s) + "\"}");
}

void TracingPort::moveTo(int x, int y) {
  ForwardingPort::moveTo(x, y);
  write(R"({"moveto":)" + point(x, y) + "}");
}

void TracingPort::lineTo(int x, int y) {
  ForwardingPort::lineTo(x, y);
  write(R"({"lineto":)" + point(x, y) + "}");
}

void TracingPort::setPixel(int x, int y, Rgb c) {
  ForwardingPort::setPixel(x, y, c);
  write(R"({"pixel":)" + point(x, y) + R"(,"v":")" + colourText(c) + "\"}");
}

bool TracingPort::loadBitmap(std::string_view file) {
  const bool ok = ForwardingPort::loadBitmap(file);
  write(R"({"bitmap":)" + jsonString(file) + R"(,"ok":)" + boolText(ok) + "}");
  return ok;
}

void TracingPort::drawBitmap(int x, int y) {
  ForwardingPort::drawBitmap(x, y);
  write(R"({"draw":)" + point(x, y) + "}");
}

void TracingPort::setTimerInterval(Timer t, int ms) {
  ForwardingPort::setTimerInterval(t, ms);
  write(R"({"timer":")" + timerText(t) + R"(","interval":)" + std::to_string(ms) + "}");
}

void TracingPort::setTimerEnabled(Timer t, bool on) {
  ForwardingPort::setTimerEnabled(t, on);
  write(R"({"timer":")" + timerText(t) + R"(","enabled":)" + boolText(on) + "}");
}

void TracingPort::hidePointer() {
  ForwardingPort::hidePointer();
  write(R"({"cursor":-1})");
}

void TracingPort::setFontSize(int points) {
  ForwardingPort::setFontSize(points);
  write(R"({"font":"size","v":)" + std::to_string(points) + "}");
}

void TracingPort::setFontColor(Rgb c) {
  ForwardingPort::setFontColor(c);
  write(R"({"font":"color","v":")" + colourText(c) + "\"}");
}

// The label sizes itself to its caption, so its size is read back after the caption was set.
void TracingPort::setCaption(std::string_view text) {
  ForwardingPort::setCaption(text);
  write(R"({"caption":)" + jsonString(text) + R"(,"width":)" + std::to_string(width(named::StaticText1)) +
        R"(,"height":)" + std::to_string(height(named::StaticText1)) + "}");
}

}  // namespace tarvosh
