// The label is drawn once per change of caption, size or colour, not at every repaint.
#include "window/model/label_face.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace tarvosh::window {

namespace {
// A caption far taller than any screen would only cost memory: larger sizes are drawn at this.
constexpr int maxPixelSize = 1024;
}  // namespace

QFont labelFont(int points) {
  QFont font;
  font.setFamilies({QStringLiteral("EB Garamond"), QStringLiteral("DejaVu Serif")});
  font.setBold(true);
  const int pixels = (std::abs(points) * 96 + 36) / 72;
  font.setPixelSize(std::clamp(pixels, 1, maxPixelSize));
  return font;
}

LabelText renderLabel(std::string_view caption, int points, Rgb color) {
  const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  const QFont font = labelFont(points);
  const QFontMetrics metrics(font);
  const QSize size(metrics.horizontalAdvance(text), metrics.height());
  QImage face(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.setFont(font);
  painter.setPen(QColor(color.r, color.g, color.b));
  painter.drawText(0, metrics.ascent(), text);
  painter.end();
  return {size, face};
}

}  // namespace tarvosh::window
