// Snapshots through QSaveFile, which writes beside the file and renames only after a complete write.
#include "tools/replay/snapshot_file.h"

#include <QSaveFile>
#include <QString>

#include <filesystem>

namespace tarvosh::replay {

bool writeSnapshot(const QImage& wall, const std::string& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;
  QSaveFile out(QString::fromStdString(file));
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (!wall.save(&out, "PNG")) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

}  // namespace tarvosh::replay
