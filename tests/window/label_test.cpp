// The banner label: its bold Garamond face, its size fitted to the glyphs drawn, and only the text drawn.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <utility>
#include <vector>

#include "wall_checks.h"
#include "window/model/banner_font.h"

namespace tarvosh::window::testing {
namespace {

const char* const greeting = "Папа сидел и пил чай.";

std::vector<QGlyphRun> glyphRunsOf(const QString& text, int points) {
  QTextLayout layout(text, labelFont(points, text));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return {runs.begin(), runs.end()};
}

TEST(LabelFont, IsBoldSizedInPointsAt96Dpi) {
  const std::pair<int, int> pointsToPixels[] = {{8, 11}, {30, 40}, {45, 60}};  // rounded
  for (const auto& [points, pixels] : pointsToPixels) {
    const QFont font = labelFont(points, QString::fromUtf8(greeting));
    EXPECT_TRUE(QFontInfo(font).bold()) << points;
    EXPECT_EQ(font.pixelSize(), pixels) << points;
  }
}

TEST(LabelFace, EveryGlyphOfTheGreetingIsTheBuiltInEbGaramondBold) {
  if (!bannerFontBuiltIn()) GTEST_SKIP() << "built without EB Garamond (tools/fetch-banner-font)";
  QFile file(QStringLiteral(":/tarvosh/fonts/EBGaramond_700Bold.ttf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QRawFont builtIn(file.readAll(), 40);
  const QString text = QString::fromUtf8(greeting);
  qsizetype glyphs = 0;
  for (const QGlyphRun& run : glyphRunsOf(text, 30)) {
    EXPECT_EQ(run.rawFont().familyName().toStdString(), "EB Garamond");
    EXPECT_EQ(run.rawFont().styleName().toStdString(), "Bold");
    // An installed EB Garamond carries the same names; its tables are not the built-in face's.
    EXPECT_EQ(run.rawFont().fontTable("head"), builtIn.fontTable("head"));
    EXPECT_EQ(run.rawFont().fontTable("cmap"), builtIn.fontTable("cmap"));
    glyphs += run.glyphIndexes().size();
  }
  EXPECT_EQ(glyphs, 21);
}

// Without the built-in face (a build that could not fetch it) the same holds for the face chosen instead.
TEST(LabelFace, DrawsEachCaptionWholeInTheFaceChosenForIt) {
  const struct {
    const char* caption;
    const char* family;  // nullptr: whichever face covers it on this machine
    bool whole;          // every glyph from that face
  } cases[] = {
      {greeting, nullptr, true},
      {"Latin only.", "EB Garamond", true},  // built in, or Debian's, which has no Cyrillic
      {"Чай и 漢字", "DejaVu Serif", false},  // no Garamond has the ideographs: the last resort
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.caption);
    const QString family = labelFamily(text);
    SCOPED_TRACE(c.caption + std::string(" in ") + family.toStdString());
    if (c.family) {
      EXPECT_EQ(family.toStdString(), c.family);
    }
    if (!c.whole) continue;
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : glyphRunsOf(text, 30)) {
      EXPECT_EQ(run.rawFont().familyName().toStdString(), family.toStdString());
      EXPECT_EQ(run.rawFont().weight(), QFont::Bold);
      glyphs += run.glyphIndexes().size();
    }
    EXPECT_EQ(glyphs, text.size());
  }
}

// The face is named at start only when the banner loses its look, or when asked for.
TEST(LabelFace, IsWorthALineOnlyWhenItFallsBackOrWhenAskedFor) {
  const struct {
    const char* caption;
    bool verbose;
    bool said;
  } cases[] = {
      {"Latin only.", false, false},  // some EB Garamond covers it everywhere
      {"Чай и 漢字", false, true},     // the last resort
      {"Latin only.", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption + std::string(c.verbose ? " verbose" : ""));
    EXPECT_EQ(bannerFaceWorthSaying(QString::fromUtf8(c.caption), c.verbose), c.said);
  }
}

// The label's box holds every lit pixel of its text with one clear pixel on each side, and no more.
TEST(Label, FitsTheGlyphsItDrawsWithOneClearPixelAround) {
  const struct {
    const char* caption;
    int points;
  } cases[] = {{greeting, 30}, {"й", 30}, {"Папа", 8}, {".", 45}, {"ЙД", 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption + std::string(" at ") + std::to_string(c.points));
    PlayModel m(900, 300);
    m.setVisible(named::hlop, false);
    m.setFontSize(c.points);
    m.setFontColor(olive);
    m.setCaption(c.caption);
    m.setLeft(named::StaticText1, 10);
    m.setTop(named::StaticText1, 20);
    m.setVisible(named::StaticText1, true);
    m.repaint();
    const QRect box(10, 20, m.width(named::StaticText1), m.height(named::StaticText1));
    ASSERT_GE(box.width(), 3);
    ASSERT_GE(box.height(), 3);
    EXPECT_EQ(countOtherThan(m.wall(), QRect(0, 0, 900, 300), whiteRgb),
              countOtherThan(m.wall(), box.adjusted(1, 1, -1, -1), whiteRgb))
        << "lit pixels on the box's edge or outside it";
    const QRect edges[] = {QRect(box.left() + 1, box.top() + 1, box.width() - 2, 1),
                           QRect(box.left() + 1, box.bottom() - 1, box.width() - 2, 1),
                           QRect(box.left() + 1, box.top() + 1, 1, box.height() - 2),
                           QRect(box.right() - 1, box.top() + 1, 1, box.height() - 2)};
    for (const QRect& inner : edges) EXPECT_GT(countOtherThan(m.wall(), inner, whiteRgb), 0) << "a loose side";
  }
}

TEST(Label, SizesItselfToItsCaptionAndFont) {
  PlayModel m(1920, 1080);
  m.setFontSize(30);
  m.setCaption(greeting);
  EXPECT_GT(m.width(named::StaticText1), 200);
  EXPECT_GT(m.height(named::StaticText1), 30);
  const int wide = m.width(named::StaticText1);
  m.setFontSize(15);
  EXPECT_LT(m.width(named::StaticText1), wide) << "a smaller font, a narrower label";
  for (const char* blank : {"", "   "}) {
    m.setCaption(blank);
    EXPECT_EQ(m.width(named::StaticText1), 0) << "'" << blank << "'";
    EXPECT_EQ(m.height(named::StaticText1), 0) << "'" << blank << "'";
  }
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
