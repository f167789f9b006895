// The cancel keys as a filter on the application's key presses rather than window shortcuts, which
// Qt matches only while the window is active.
#include "window/shell/cancel_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace tarvosh::shell {

namespace {

constexpr char16_t cyrillicPe = u'П';

bool isCancelKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Escape) return modifiers == Qt::NoModifier;
  return key.key() == cyrillicPe && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier);
}

class CancelKeys final : public QObject {
 public:
  CancelKeys(QWidget& form, QPushButton& cancel) : QObject(&form), form_(&form), cancel_(&cancel) {
    qApp->installEventFilter(this);
  }

 protected:
  // Seen before the widget with the focus; a key for another window (a box, say) is left alone.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
    if (static_cast<QWidget*>(receiver)->window() != form_ || !isCancelKey(*static_cast<QKeyEvent*>(event)))
      return false;
    if (cancel_) cancel_->click();
    return true;
  }

 private:
  QWidget* form_;
  QPointer<QPushButton> cancel_;
};

}  // namespace

void addCancelKeys(QWidget& form, QPushButton& cancel) { new CancelKeys(form, cancel); }

}  // namespace tarvosh::shell
