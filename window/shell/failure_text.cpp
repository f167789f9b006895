// A failed load as the box says it.
#include "window/shell/failure_text.h"

#include <QFile>

namespace tarvosh::shell {

QString failureText(const window::LoadOutcome& failure, const std::filesystem::path& pictures) {
  const QString message = QString::fromStdString(failure.message);
  if (pictures.empty()) return message;
  const QString path = QFile::decodeName(QByteArray::fromStdString((pictures / failure.file).string()));
  return path + QStringLiteral(": ") + message;
}

}  // namespace tarvosh::shell
