// The label is drawn once per change of caption, size or colour, not at every repaint. Its box comes
// from the pixels its glyphs light, because accents and capitals reach past the font's ascent.
#include "window/model/label_face.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>

#include "window/model/banner_font.h"

namespace tarvosh::window {

namespace {
// A caption far taller than any screen would only cost memory: larger sizes are drawn at this.
constexpr int maxPixelSize = 1024;
// Room around the glyphs' outlines for antialiasing, on the canvas they are drawn on first.
constexpr int canvasMargin = 2;

// The outlines of every glyph laid out, in layout coordinates.
QRectF outlineBounds(const QTextLayout& layout) {
  QRectF bounds;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QRectF glyph = font.boundingRect(glyphs[i]).translated(positions[i]);
      if (!glyph.isEmpty()) bounds |= glyph;
    }
  }
  return bounds;
}

// The smallest rectangle that holds every pixel of `image` that is not fully transparent.
QRect litBounds(const QImage& image) {
  QRect lit;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const QRgb* first = std::find_if(row, row + image.width(), [](QRgb p) { return qAlpha(p) != 0; });
    if (first == row + image.width()) continue;
    const QRgb* last = std::find_if(std::reverse_iterator(row + image.width()), std::reverse_iterator(first),
                                    [](QRgb p) { return qAlpha(p) != 0; })
                           .base();
    lit |= QRect(QPoint(static_cast<int>(first - row), y), QPoint(static_cast<int>(last - row) - 1, y));
  }
  return lit;
}

}  // namespace

QFont labelFont(int points, const QString& text) {
  QFont font = boldFace(labelFamily(text));
  const int pixels = (std::abs(points) * 96 + 36) / 72;
  font.setPixelSize(std::clamp(pixels, 1, maxPixelSize));
  // Unhinted outlines draw the same on every platform plugin, the headless runner's included.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

LabelText renderLabel(std::string_view caption, int points, Rgb color) {
  const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  QTextLayout layout(text, labelFont(points, text));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QRect canvas = outlineBounds(layout).toAlignedRect().adjusted(-canvasMargin, -canvasMargin, canvasMargin,
                                                                        canvasMargin);
  QImage drawn(canvas.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  painter.setPen(QColor(color.r, color.g, color.b));
  layout.draw(&painter, -canvas.topLeft());
  painter.end();
  const QRect lit = litBounds(drawn);
  if (lit.isEmpty()) return {QSize(0, 0), drawn};  // blanks only: nothing to show
  const QRect box = lit.adjusted(-1, -1, 1, 1);
  return {box.size(), drawn.copy(box)};
}

}  // namespace tarvosh::window
