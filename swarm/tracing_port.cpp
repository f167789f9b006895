// Every port call forwarded, then written as one JSON object per line.
#include "swarm/tracing_port.h"

#include <array>

namespace tarvosh {

namespace {
constexpr std::array<char, 16> hexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

// The high four bits come first and both digits are written even when the first is 0, so 0x1f
// gives "1f" and 0x05 gives "05". Bits above the low eight are dropped.
void appendHexByte(std::string& out, unsigned byte) {
  out += hexDigits[(byte >> 4) & 0xF];
  out += hexDigits[byte & 0xF];
}

// Escapes what JSON forbids raw inside a string: the quote, the backslash and the control
// characters, by short form where there is one.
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
  // Plain char may be signed. Without this cast a UTF-8 byte such as 0xD0 could be negative, pass
  // the test below 0x20 and be written as a control escape.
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

// A value other than Timer1 is written as Timer2, so a third timer would need its own case here.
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

// The result has no line end, which write adds to the other lines, so the caller must end this
// one. The seed is written in full decimal; a reader that keeps JSON numbers as doubles loses
// digits above 2^53.
std::string traceHeader(int screenWidth, int screenHeight, int count, std::uint64_t seed) {
  return R"({"screen":)" + point(screenWidth, screenHeight) + R"(,"count":)" + std::to_string(count) +
         R"(,"seed":)" + std::to_string(seed) + "}";
}

// Ends the line without flushing, so the last lines may sit in the stream's buffer until its owner
// flushes or closes it.
void TracingPort::write(const std::string& jsonObject) { out_ << jsonObject << '\n'; }

// The Line methods only build text. The overrides made by the header's macro forward the call,
// then hand the same arguments to these, so v is the value asked for and not one read back.
std::string TracingPort::setLeftLine(Sprite s, int v) const {
  return R"({"left":)" + name(s) + R"(,"v":)" + std::to_string(v) + "}";
}

std::string TracingPort::setTopLine(Sprite s, int v) const {
  return R"({"top":)" + name(s) + R"(,"v":)" + std::to_string(v) + "}";
}

std::string TracingPort::setVisibleLine(Sprite s, bool v) const {
  return R"({"visible":)" + name(s) + R"(,"v":)" + boolText(v) + "}";
}

std::string TracingPort::assignPictureLine(Sprite s, Sprite holder) const {
  return R"({"picture":)" + name(s) + R"(,"from":)" + name(holder) + "}";
}

// The colour goes between quotes unescaped, which works because colourText gives just '#' and hex
// digits.
std::string TracingPort::setPenColorLine(Rgb c) const { return R"({"pen":"color","v":")" + colourText(c) + "\"}"; }

std::string TracingPort::setPenWidthLine(int w) const { return R"({"pen":"width","v":)" + std::to_string(w) + "}"; }

// The style's name is not escaped either, so penStyleName must not return a quote, a backslash or
// a control character.
std::string TracingPort::setPenStyleLine(PenStyle style) const {
  return R"({"pen":"style","v":")" + std::string(penStyleName(style)) + "\"}";
}

std::string TracingPort::moveToLine(int x, int y) const { return R"({"moveto":)" + point(x, y) + "}"; }

std::string TracingPort::lineToLine(int x, int y) const { return R"({"lineto":)" + point(x, y) + "}"; }

std::string TracingPort::setPixelLine(int x, int y, Rgb c) const {
  return R"({"pixel":)" + point(x, y) + R"(,"v":")" + colourText(c) + "\"}";
}

std::string TracingPort::drawBitmapLine(int x, int y) const { return R"({"draw":)" + point(x, y) + "}"; }

std::string TracingPort::setTimerIntervalLine(Timer t, int ms) const {
  return R"({"timer":")" + timerText(t) + R"(","interval":)" + std::to_string(ms) + "}";
}

std::string TracingPort::setTimerEnabledLine(Timer t, bool on) const {
  return R"({"timer":")" + timerText(t) + R"(","enabled":)" + boolText(on) + "}";
}

std::string TracingPort::hidePointerLine() const { return R"({"cursor":-1})"; }

std::string TracingPort::setFontSizeLine(int points) const {
  return R"({"font":"size","v":)" + std::to_string(points) + "}";
}

std::string TracingPort::setFontColorLine(Rgb c) const { return R"({"font":"color","v":")" + colourText(c) + "\"}"; }

// The label sizes itself to its caption, so its size is read back after the caption was set.
std::string TracingPort::setCaptionLine(std::string_view text) const {
  return R"({"caption":)" + jsonString(text) + R"(,"width":)" + std::to_string(width(named::StaticText1)) +
         R"(,"height":)" + std::to_string(height(named::StaticText1)) + "}";
}

// Written by hand, like createSprite and loadBitmap, because the macro's overrides return nothing.
// A failed load is traced too, with "ok":false, and the caller still gets the result.
bool TracingPort::loadPicture(Sprite s, std::string_view file) {
  const bool ok = ForwardingPort::loadPicture(s, file);
  write(R"({"load":)" + name(s) + R"(,"file":)" + jsonString(file) + R"(,"ok":)" + boolText(ok) + "}");
  return ok;
}

Sprite TracingPort::createSprite() {
  // The new sprite's name is known only from the inner port's answer, so the line cannot be made
  // before the call.
  const Sprite s = ForwardingPort::createSprite();
  write(R"({"create":)" + name(s) + "}");
  return s;
}

bool TracingPort::loadBitmap(std::string_view file) {
  const bool ok = ForwardingPort::loadBitmap(file);
  write(R"({"bitmap":)" + jsonString(file) + R"(,"ok":)" + boolText(ok) + "}");
  return ok;
}

}  // namespace tarvosh
