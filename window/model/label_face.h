// The banner label's text: its font, the size it takes, and the image of its text.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <string_view>

#include "swarm/port.h"

namespace tarvosh::window {

struct LabelText {
  QSize size;   // the label's size: the glyphs drawn and a clear pixel around them
  QImage face;  // the text alone in the font colour on transparent, premultiplied
};

// `text`'s face (labelFamily), bold, sized in points at 96 pixels per inch.
QFont labelFont(int points, const QString& text);

// Needs a QGuiApplication: fonts come from the platform.
LabelText renderLabel(std::string_view caption, int points, Rgb color);

}  // namespace tarvosh::window
