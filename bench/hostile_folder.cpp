// Writes the hostile picture folder once and backdates its files, so the loads measured are the steady ones.
#include "bench/hostile_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <memory>

#include "tests/support/hostile_pictures.h"

namespace tarvosh::bench {

namespace {
// The benchmarks run on one thread.
std::unique_ptr<HostileFolder> hostile;
// Kept until normal exit, when destroying the QTemporaryDir removes the folder from disk.
std::unique_ptr<HostileFolder> screenSized;

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as failure too, and qFatal ends the program, so no benchmark measures a
  // truncated picture.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}
}  // namespace

HostileFolder::HostileFolder(int swatterWidth, int swatterHeight, int iconSide) {
  const QDir dir(dir_.path());
  QFile::copy(QStringLiteral(TARVOSH_PICTURE_DIR "/pyatno.bmp"), dir.filePath("pyatno.bmp"));
  write(dir.filePath("hlopushka.bmp"), testing::rleBitmap(swatterWidth, swatterHeight));
  write(dir.filePath("hlopushka2.bmp"), testing::rleBitmap(swatterWidth, swatterHeight));
  write(dir.filePath("killed.ico"), testing::giantPngIcon(iconSide));
  for (const QString& name : dir.entryList(QDir::Files)) {
    QFile file(dir.filePath(name));
    // ReadWrite keeps the contents, where WriteOnly alone would empty the picture just written;
    // setFileTime needs the file open.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
  }
}

// Nothing resets the pointer after the first call, so callers may hold the reference for the rest
// of the run.
const HostileFolder& hostileFolder() {
  if (!hostile) hostile = std::make_unique<HostileFolder>(4096, 4096, 4096);
  return *hostile;
}

const HostileFolder& screenSizedFolder() {
  // The icon is square, so its side is the screen's height: 1920 would stand taller than the
  // screen.
  if (!screenSized) screenSized = std::make_unique<HostileFolder>(1920, 1080, 1080);
  return *screenSized;
}

}  // namespace tarvosh::bench
