// Turning the answer into the count, and reporting the failure the way an unhandled one is reported.
#include "window/startup/application_error.h"

#include <dlfcn.h>

#include <QMessageBox>

#include "window/shell/dialog_window.h"
#include "window/startup/count_conversion.h"

namespace tarvosh::shell {

namespace {

// Offset of code in the program file that holds it, so the figure is the same on every run.
std::uintptr_t offsetInProgram(const void* code) {
  const auto address = reinterpret_cast<std::uintptr_t>(code);
  Dl_info info{};
  if (dladdr(code, &info) == 0 || info.dli_fbase == nullptr) return address;
  return address - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
}

}  // namespace

std::uint8_t mosquitoCountFromAnswer(const QString& answer) {
  const QByteArray text = answer.toUtf8();
  const auto value = textToInt(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (!value) {
    throw CountConversionError("'" + text.toStdString() + "' is not a valid integer value",
                               offsetInProgram(reinterpret_cast<const void*>(&mosquitoCountFromAnswer)));
  }
  return mosquitoCountFrom(*value);
}

QString applicationErrorText(const CountConversionError& error, const QString& module) {
  const QString address = QStringLiteral("%1").arg(static_cast<qulonglong>(error.codeOffset()), 8, 16, QLatin1Char('0'));
  return QStringLiteral("Exception %1 in module %2 at %3.\n%4.")
      .arg(QString::fromLatin1(CountConversionError::className), module, address.toUpper(),
           QString::fromUtf8(error.what()));
}

void showApplicationError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text, QMessageBox::Ok);
  setDialogButtons(box);
  box.exec();
}

}  // namespace tarvosh::shell
