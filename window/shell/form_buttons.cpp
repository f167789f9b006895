// Buttons of the play window: the design's places, font, pointer, focus order and keys.
#include "window/shell/form_buttons.h"

#include <QKeyEvent>
#include <QStyle>

namespace tarvosh::shell {

namespace {

// Arrow keys move the focus as Tab does; a plain widget window would not do that for its buttons.
class FocusButton final : public QPushButton {
 public:
  FocusButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Right:
      case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
      case Qt::Key_Left:
      case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
      default:
        QPushButton::keyPressEvent(event);
    }
  }
};

QPushButton* makeButton(QWidget& form, const char* name, const QString& text, const QRect& place) {
  auto* button = new FocusButton(text, &form);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  QFont font(QStringLiteral("Sans Serif"), 8);
  font.setStyleHint(QFont::SansSerif);
  button->setFont(font);
  button->setCursor(Qt::ArrowCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoDefault(true);  // Enter presses the focused button, as in a dialog
  // Opaque, corners in the wall's white: the wall never needs painting under a button.
  button->setBackgroundRole(QPalette::Window);
  button->setAutoFillBackground(true);
  button->raise();
  return button;
}

}  // namespace

FormButtons makeFormButtons(QWidget& form) {
  FormButtons buttons;
  buttons.BitBtn1 = makeButton(form, "BitBtn1", QStringLiteral("&Пошли ВОН!"), QRect(896, 680, 99, 25));
  buttons.BitBtn1->setIcon(form.style()->standardIcon(QStyle::SP_DialogNoButton));
  buttons.Button1 = makeButton(form, "Button1", QStringLiteral("Button1"), QRect(920, 616, 75, 25));
  buttons.Button2 = makeButton(form, "Button2", QStringLiteral("Button2"), QRect(920, 584, 75, 25));
  QWidget::setTabOrder(buttons.BitBtn1, buttons.Button1);
  QWidget::setTabOrder(buttons.Button1, buttons.Button2);
  return buttons;
}

}  // namespace tarvosh::shell
