// The built-in pictures: sizes, transparency, palette, orientation, and the swatter's hot spot.
#include "pictures/builtin.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

using tarvosh::pictures::holderXpm;
using tarvosh::pictures::splatXpm;
using tarvosh::pictures::swatterXpm;

// Parses the picture afresh on each call. k must be 1 to 8, since holderXpm gives null outside
// that range.
QImage holder(int k) { return QImage(holderXpm(k)); }

// qRgb sets full alpha, so a see-through pixel does not equal this even if its colour is white.
const QRgb white = qRgb(255, 255, 255);

TEST(BuiltinPictures, EachParsesAtItsSize) {
    struct Case {
        const char* name;
        std::function<const char* const*()> xpm;
        QSize size;
    };
    std::vector<Case> cases{{"hlop", swatterXpm, {45, 180}}, {"pyatno", splatXpm, {82, 89}}};
    // The lambda takes k by value because it runs in the later loop, when this k no longer exists.
    for (int k = 1; k <= 8; ++k)
        cases.push_back({"holder", [k] { return holderXpm(k); }, {32, 32}});
    for (const Case& c : cases) {
        // Stops before a null pointer is parsed.
        ASSERT_NE(c.xpm(), nullptr) << c.name;
        const QImage image(c.xpm());
        EXPECT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.size(), c.size) << c.name;
    }
}

TEST(BuiltinPictures, HoldersOutsideOneToEightAreAbsent) {
    // 0 and 9 are the nearest values on either side of the valid range.
    for (int k : {-1, 0, 9, 100}) EXPECT_EQ(holderXpm(k), nullptr) << k;
}

// An icon with a mask: some pixels see-through, some solid, and the solid ones in the
// classic 16 colours.
TEST(MosquitoFrames, AreMaskedIconsInTheSixteenColours) {
    const QSet<QRgb> classic{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    for (int k = 1; k <= 8; ++k) {
        const QImage image = holder(k).convertToFormat(QImage::Format_ARGB32);
        int clear = 0, solid = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0) {
                    // A see-through pixel's colour does not show, so it is counted but not held to
                    // the sixteen colours.
                    ++clear;
                    continue;
                }
                ++solid;
                EXPECT_EQ(qAlpha(p), 255) << "i" << k << " at " << x << "," << y;
                // Alpha is forced to full for the lookup, so a half-transparent pixel in a classic
                // colour fails the alpha check alone.
                EXPECT_TRUE(classic.contains(p | 0xff000000)) << "i" << k << " at " << x << "," << y;
            }
        // Integer division makes this 341, so at least 342 of the 1024 pixels must be see-through.
        EXPECT_GT(clear, 32 * 32 / 3) << "i" << k;
        EXPECT_GT(solid, 60) << "i" << k;
    }
}

TEST(MosquitoFrames, LeftFlyersAreTheRightFlyersMirrored) {
    // Mirrored left to right only. Frame 3 goes with 1 and 4 with 2, so both directions keep the
    // same order of wing positions.
    EXPECT_EQ(holder(3), holder(1).mirrored(true, false));
    EXPECT_EQ(holder(4), holder(2).mirrored(true, false));
}

// The wings (and the legs) flap by switching between the two frames of a pair.
TEST(MosquitoFrames, TheTwoFramesOfEachPairDiffer) {
    // These are the first frames of the pairs 1-2, 3-4, 5-6 and 7-8 that the tick alternates; two
    // equal frames would show no flapping.
    for (int k : {1, 3, 5, 7}) EXPECT_NE(holder(k), holder(k + 1)) << "i" << k;
}

// Where the blue eye sits tells which way the mosquito looks.
QPointF eyeCentre(const QImage& image) {
    // Averages the positions of the pure blue pixels; other shades of blue are not counted.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 255)) {
                sx += x;
                sy += y;
                ++n;
            }
    // The sums are doubles, so columns 20 and 21 give 20.5. Without blue pixels the answer is (-1,
    // -1), which no real centre can be, and the division by zero is avoided.
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

TEST(MosquitoFrames, EachLooksTheWayItMoves) {
    struct Case {
        int k;
        bool right;  // eye in the right half
        int up;      // +1 eye in the upper half, -1 lower half, 0 either
    };
    const Case cases[] = {{1, true, 0}, {2, true, 0}, {3, false, 0}, {4, false, 0},
                          {5, true, +1}, {6, true, +1}, {7, true, -1}, {8, true, -1}};
    for (const Case& c : cases) {
        // RGB32 gives each pixel full alpha, so eyeCentre's comparison with qRgb depends on colour
        // alone.
        const QPointF eye = eyeCentre(holder(c.k).convertToFormat(QImage::Format_RGB32));
        // Must stop here: the -1 of a missing eye would otherwise count as the left half and pass
        // for frames 3 and 4.
        ASSERT_GE(eye.x(), 0) << "i" << c.k << " has no blue eye";
        EXPECT_EQ(eye.x() > 16, c.right) << "i" << c.k << " eye at x " << eye.x();
        if (c.up != 0) {
            // y grows downwards, so the upper half is y below 16.
            EXPECT_EQ(eye.y() < 16, c.up > 0) << "i" << c.k << " eye at y " << eye.y();
        }
    }
}

// The climbing frames drip: red in the bottom rows, well away from the eye near the top.
TEST(MosquitoFrames, ClimbersDripBloodFromTheTail) {
    for (int k : {5, 6}) {
        const QImage image = holder(k).convertToFormat(QImage::Format_RGB32);
        int drops = 0;
        // The bottom quarter of the 32 rows.
        for (int y = 24; y < 32; ++y)
            for (int x = 0; x < 32; ++x) drops += image.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_GE(drops, 3) << "i" << k;
    }
}

// Green must lead both other channels by more than 40. White and greys fail, as their channels are
// equal, while (0, 128, 0) passes.
bool isGreen(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }

TEST(Swatter, WhiteCornerKeysTransparencyAndHotSpotIsOnTheMesh) {
    const QImage hlop(swatterXpm());
    // Row 179 is the last of 180, so this is the bottom-left pixel, whose colour is drawn
    // see-through.
    EXPECT_EQ(hlop.pixel(0, 179), white);
    // The play window keeps the point (25, 25) of the swatter under the pointer.
    EXPECT_TRUE(isGreen(hlop.pixel(25, 25))) << std::hex << hlop.pixel(25, 25);
}

TEST(Swatter, MeshHeadIsAboutFortyTwoByFiftyEight) {
    const QImage hlop(swatterXpm());
    // Starts null, and uniting a null rectangle with another gives the other, so the box grows
    // from the first green pixel and not from (0, 0).
    QRect head;
    for (int y = 0; y < hlop.height(); ++y)
        for (int x = 0; x < hlop.width(); ++x)
            if (isGreen(hlop.pixel(x, y))) head |= QRect(x, y, 1, 1);
    // Allows widths from 40 to 44, and the next check heights from 55 to 61.
    EXPECT_NEAR(head.width(), 42, 2);
    EXPECT_NEAR(head.height(), 58, 3);
    EXPECT_TRUE(head.contains(25, 25));
}

TEST(Splat, IsRedOnAWhiteCornerWithWhiteAtItsHeart) {
    const QImage splat = QImage(splatXpm()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(splat.pixel(0, splat.height() - 1), white);
    int red = 0, whiteNearCentre = 0;
    for (int y = 0; y < splat.height(); ++y)
        for (int x = 0; x < splat.width(); ++x) {
            const QRgb p = splat.pixel(x, y);
            red += qRed(p) > 120 && qGreen(p) == 0 && qBlue(p) == 0;
            // (41, 44) is the middle of the 82 by 89 picture; pixels up to 9 away in each
            // direction count.
            whiteNearCentre += p == white && std::abs(x - 41) < 10 && std::abs(y - 44) < 10;
        }
    // 82 * 89 / 5 is 1459 in integers, so more than a fifth of the picture must be red.
    EXPECT_GT(red, 82 * 89 / 5);
    EXPECT_GT(whiteNearCentre, 10);
}

}  // namespace
