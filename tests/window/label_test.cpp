// The banner label: its bold Garamond face, its size fitted to the text, and only the text drawn.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <utility>

#include "wall_checks.h"

namespace tarvosh::window::testing {
namespace {

const char* const greeting = "Папа сидел и пил чай.";

TEST(LabelFont, IsBoldGaramondSizedInPointsAt96Dpi) {
  const std::pair<int, int> pointsToPixels[] = {{8, 11}, {30, 40}, {45, 60}};  // rounded
  for (const auto& [points, pixels] : pointsToPixels) {
    const QFont font = labelFont(points);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pixelSize(), pixels) << points;
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == "EB Garamond" || family == "DejaVu Serif") << family.toStdString();
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x041F))) << "Cyrillic П";
  }
}

TEST(Label, SizesItselfToItsCaptionAndFont) {
  PlayModel m(1920, 1080);
  m.setFontSize(30);
  m.setCaption(greeting);
  const QFontMetrics metrics(labelFont(30));
  EXPECT_EQ(m.width(named::StaticText1), metrics.horizontalAdvance(QString::fromUtf8(greeting)));
  EXPECT_EQ(m.height(named::StaticText1), metrics.height());
  EXPECT_GT(m.width(named::StaticText1), 200);
  const int wide = m.width(named::StaticText1);
  m.setFontSize(15);
  EXPECT_LT(m.width(named::StaticText1), wide) << "a smaller font, a narrower label";
  m.setCaption("");
  EXPECT_EQ(m.width(named::StaticText1), 0);
}

TEST(Label, DrawsOnlyItsTextInItsColourAndMovesWithTheRepaintRule) {
  PlayModel m(800, 200);
  m.setLeft(named::pyatno, 0);
  m.setTop(named::pyatno, 0);
  m.setVisible(named::pyatno, true);  // beneath the label
  m.setFontSize(30);
  m.setFontColor(olive);
  m.setCaption(greeting);
  m.setTop(named::StaticText1, 20);
  m.setLeft(named::StaticText1, 10);
  m.setVisible(named::StaticText1, true);
  m.repaint();
  const QRect box(10, 20, m.width(named::StaticText1), m.height(named::StaticText1));
  const QImage& splat = m.picture(named::pyatno);
  int text = 0;
  int splatShowing = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb p = pixelAt(m, x, y);
      text += p == argb(olive);
      splatShowing += x < 82 && y < 89 && p == splat.pixel(x, y) && p != whiteRgb;
    }
  }
  EXPECT_GT(text, 200) << "the glyphs in olive";
  EXPECT_GT(splatShowing, 50) << "the splat between the glyphs";
  EXPECT_LT(text, box.width() * box.height() / 2);

  m.setLeft(named::StaticText1, 59);
  m.repaint();
  EXPECT_EQ(countOtherThan(m.wall(), QRect(82, 0, 800 - 82, 20), whiteRgb), 0);
  EXPECT_EQ(countOtherThan(m.wall(), QRect(box.left(), box.top(), 49, box.height()), argb(olive)),
            box.height() * 49)
      << "no text left where the label was";
  EXPECT_GT(countOtherThan(m.wall(), QRect(box.right() + 1, box.top(), 49, box.height()), whiteRgb), 0)
      << "the text drawn at its new place";
}

}  // namespace
}  // namespace tarvosh::window::testing
