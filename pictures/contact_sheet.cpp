// Writes one PNG showing every built-in picture and the four picture files at 4x, labelled, on white.
#include "pictures/builtin.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

constexpr int scale = 4;
constexpr int gap = 24;
constexpr int labelHeight = 22;
constexpr int sheetWidth = 1500;

struct Entry {
    QString label;
    QImage image;
};

std::vector<Entry> builtInEntries() {
    std::vector<Entry> entries;
    for (int k = 1; k <= 8; ++k)
        entries.push_back({QString("i%1").arg(k), QImage(tarvosh::pictures::holderXpm(k))});
    entries.push_back({"hlop", QImage(tarvosh::pictures::swatterXpm())});
    entries.push_back({"pyatno", QImage(tarvosh::pictures::splatXpm())});
    return entries;
}

// A file that cannot be read stays in the list with a null image, so the sheet shows its absence
// instead of hiding it.
std::vector<Entry> fileEntries(const QDir& dir) {
    std::vector<Entry> entries;
    for (const char* name : {"hlopushka.bmp", "hlopushka2.bmp", "pyatno.bmp", "killed.ico"})
        entries.push_back({name, QImage(dir.filePath(name))});
    return entries;
}

QSize cellSize(const Entry& entry) {
    // A null image has size 0 x 0, leaving a cell of label height only; the 45 x 180 swatter takes
    // 180 x 742.
    return entry.image.size() * scale + QSize(0, labelHeight);
}

// Lays the entries out left to right, wrapping at the sheet's width; returns each cell's top-left.
std::vector<QPoint> layOut(const std::vector<Entry>& entries, int& height) {
    std::vector<QPoint> places;
    int x = gap, y = gap, rowHeight = 0;
    for (const Entry& entry : entries) {
        const QSize size = cellSize(entry);
        // The test x > gap keeps a picture wider than the sheet at the start of its row, with no
        // empty row before it. With the built-in pictures, the eight holders and the swatter bring
        // x to 1460; the splat needs 328 more, so it wraps to y = 24 + 742 + 24 = 790.
        if (x + size.width() + gap > sheetWidth && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        // A narrow picture still advances by 130 pixels, to leave room for its label.
        x += std::max(size.width(), 130) + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row is closed here, since only a wrap adds a row's height to y. The caller needs
    // the total before it can create the sheet.
    height = y + rowHeight + gap;
    return places;
}

void drawEntry(QPainter& painter, const Entry& entry, QPoint at) {
    const QSize size = entry.image.size() * scale;
    painter.drawImage(QRect(at, size), entry.image);  // nearest neighbour: no smooth transform set
    painter.setPen(QColor(210, 210, 210));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so moving only the
    // top left corner out by one puts the frame just outside the picture on all four sides.
    painter.drawRect(QRect(at, size).adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::black);
    const QString text = entry.image.isNull()
                             ? entry.label + " (unreadable)"
                             : QString("%1  %2x%3").arg(entry.label).arg(entry.image.width()).arg(entry.image.height());
    painter.drawText(QRect(at.x(), at.y() + size.height() + 2, 400, labelHeight - 2), Qt::AlignLeft, text);
}

}  // namespace

// Usage: tarvosh-contact-sheet <folder with the picture files> <sheet.png>
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // text needs the font system
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s picture-folder sheet.png\n", argv[0]);
        return 2;
    }
    std::vector<Entry> entries = builtInEntries();
    for (Entry& entry : fileEntries(QDir(QString::fromLocal8Bit(argv[1])))) entries.push_back(entry);

    int height = 0;
    const std::vector<QPoint> places = layOut(entries, height);
    QImage sheet(sheetWidth, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // Places and entries share their order, so one index serves both.
    for (std::size_t i = 0; i < entries.size(); ++i) drawEntry(painter, entries[i], places[i]);
    // Painting must end before the image is saved.
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
