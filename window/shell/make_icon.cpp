// Build tool: writes the desktop icon, the first mosquito frame, as a PNG.
#include <QImage>
#include <QString>
#include <cstdio>

#include "pictures/builtin.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <icon.png>\n", argv[0]);
    return 2;
  }
  const QImage frame(tarvosh::pictures::holderXpm(1));
  if (frame.isNull() || !frame.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
