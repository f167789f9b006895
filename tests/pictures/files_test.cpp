// The four picture files the build writes: real BMP and ICO files at their sizes and depths.
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QString pictureFile(const char* name) { return QString(TARVOSH_PICTURE_DIR) + "/" + name; }

// The bit count straight from the BMP info header, as other programs see it.
int bmpBitsPerPixel(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM")) return -1;
    return static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8;
}

const QRgb white = qRgb(255, 255, 255);

TEST(PictureFiles, BitmapsAreTwentyFourBitAtTheirSizes) {
    struct Case {
        const char* name;
        QSize size;
    };
    for (const Case& c : {Case{"hlopushka.bmp", {45, 180}}, Case{"hlopushka2.bmp", {45, 180}},
                          Case{"pyatno.bmp", {82, 89}}}) {
        QImageReader reader(pictureFile(c.name));
        EXPECT_EQ(reader.format(), "bmp") << c.name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << c.name << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), c.size) << c.name;
        EXPECT_FALSE(image.hasAlphaChannel()) << c.name;
        EXPECT_EQ(bmpBitsPerPixel(pictureFile(c.name)), 24) << c.name;
        // The bottom-left pixel's colour is the one drawn see-through.
        EXPECT_EQ(image.pixel(0, image.height() - 1), white) << c.name;
    }
}

// Both swatter pictures replace the swatter under the pointer, so the hot spot stays on them.
TEST(PictureFiles, SwattersAreSolidAtTheHotSpotAndDifferFromEachOther) {
    const QImage rest(pictureFile("hlopushka.bmp"));
    const QImage swing(pictureFile("hlopushka2.bmp"));
    ASSERT_FALSE(rest.isNull());
    ASSERT_FALSE(swing.isNull());
    EXPECT_NE(rest.pixel(25, 25), white);
    EXPECT_NE(swing.pixel(25, 25), white);
    EXPECT_NE(rest, swing);
}

TEST(PictureFiles, KilledIconHasAMaskAndRed) {
    QImageReader reader(pictureFile("killed.ico"));
    EXPECT_EQ(reader.format(), "ico");
    const QImage icon = reader.read();
    ASSERT_FALSE(icon.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    ASSERT_TRUE(icon.hasAlphaChannel());
    int clear = 0, red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = icon.pixel(x, y);
            clear += qAlpha(p) == 0;
            red += qAlpha(p) == 255 && qRed(p) > 120 && qGreen(p) < 40 && qBlue(p) < 40;
        }
    EXPECT_GT(clear, 100);
    EXPECT_GT(red, 40);
}

}  // namespace
