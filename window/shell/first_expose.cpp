// A one-shot filter on the dialog's window, owned by the dialog: it goes with it if never exposed.
#include "window/shell/first_expose.h"

#include <QEvent>

namespace tarvosh::shell {

namespace {

class FirstExpose final : public QObject {
 public:
  FirstExpose(QWidget& dialog, std::function<void(QWindow&)> act) : QObject(&dialog), act_(std::move(act)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window && window->isExposed()) {
      window->removeEventFilter(this);
      act_(*window);
    }
    return false;
  }

 private:
  std::function<void(QWindow&)> act_;
};

}  // namespace

void whenFirstExposed(QWidget& dialog, std::function<void(QWindow&)> act) {
  dialog.winId();  // the native window, to watch
  dialog.windowHandle()->installEventFilter(new FirstExpose(dialog, std::move(act)));
}

}  // namespace tarvosh::shell
