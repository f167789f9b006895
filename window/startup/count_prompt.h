// The start-up question: how many mosquitoes will fly.
#pragma once

#include <QInputDialog>
#include <QString>

namespace tarvosh::shell {

inline const QString defaultCountAnswer = QStringLiteral("20");

// Caption, prompt, the default answer all selected, the edit limited to 255 characters, OK and Cancel;
// a fixed size and a close button as its only window button.
void setUpCountPrompt(QInputDialog& dialog);

// Runs the prompt: the edited text on OK; the default answer on Cancel, Esc or closing it, its
// window destroyed by another program included.
QString askCount(QInputDialog& dialog);

}  // namespace tarvosh::shell
