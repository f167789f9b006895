// Build tool: writes the desktop icons in the hicolor layout, <folder>/<N>x<N>/apps/tarvosh.png.
#include <QDir>
#include <QString>
#include <cstdio>

#include "window/shell/game_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (const int size : tarvosh::iconSizes) {
    // The second arg fills both %2 marks: a size of 48 gives <folder>/48x48/apps.
    const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    const QString file = apps + QStringLiteral("/tarvosh.png");
    const QImage image = tarvosh::shell::iconImage(size);
    // The order counts: a null image leaves no new folder behind, and save needs the folder that
    // mkpath makes. The first failure ends the run; icons already written stay.
    if (image.isNull() || !QDir().mkpath(apps) || !image.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
