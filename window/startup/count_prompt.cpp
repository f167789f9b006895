// The count prompt on Qt's input dialog.
#include "window/startup/count_prompt.h"

#include <QLayout>
#include <QLineEdit>

#include "swarm/swarm.h"
#include "window/shell/dialog_window.h"
#include "window/shell/outside_close.h"

namespace tarvosh::shell {

void setUpCountPrompt(QInputDialog& dialog) {
  dialog.setWindowTitle(QStringLiteral("+Mevo+"));
  dialog.setLabelText(QStringLiteral("Сколько крызов будет летать?(1-%1)").arg(swarmCapacity));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(defaultCountAnswer);
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Cancel"));
  // The dialog builds its edit with the input mode; it is the only one.
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    edit->setMaxLength(255);
    edit->selectAll();
  }
  if (dialog.layout()) dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
  setDialogButtons(dialog);
}

QString askCount(QInputDialog& dialog) {
  closeWhenDestroyedOutside(dialog);  // as closing it: the default answer
  if (dialog.exec() != QDialog::Accepted) return defaultCountAnswer;
  return dialog.textValue();
}

}  // namespace tarvosh::shell
