// Build tool: turns XPM sources into the BMP and ICO files the game reads while playing.
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// Bitmaps are written 24-bit; icons keep an alpha channel, which Qt's writer turns into the mask.
QImage inFileFormat(const QImage& source, const QString& target) {
    if (target.endsWith(".ico", Qt::CaseInsensitive))
        return source.convertToFormat(QImage::Format_ARGB32);
    return source.convertToFormat(QImage::Format_RGB888);
}

bool convert(const QString& source, const QString& target) {
    const QImage image(source, "XPM");
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return false;
    }
    if (!inFileFormat(image, target).save(target)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
        return false;
    }
    return true;
}

}  // namespace

// Arguments come in pairs: source.xpm target.bmp|target.ico ...
int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s source.xpm target [source.xpm target ...]\n", argv[0]);
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2)
        if (!convert(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]))) return 1;
    return 0;
}
