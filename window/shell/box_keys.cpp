// Application shortcuts owned by the box: they live and die with it.
#include "window/shell/box_keys.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include "window/shell/on_wayland.h"

namespace tarvosh::shell {

void closeOnKeysWhileUp(QMessageBox& box) {
  if (onWayland()) addAnswerKeys(box);
}

// Enter gives the box's default answer and Escape its escape answer, as the box's own keys do.
void addAnswerKeys(QMessageBox& box) {
  QPointer<QMessageBox> owner(&box);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    auto* shortcut = new QShortcut(QKeySequence(key), &box);
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &box, [owner, key] {
      if (!owner) return;
      QAbstractButton* answer = owner->defaultButton();
      if (key == Qt::Key_Escape) answer = owner->escapeButton();
      if (!answer) answer = owner->buttons().value(0);
      if (answer) answer->click();
    });
  }
}

}  // namespace tarvosh::shell
