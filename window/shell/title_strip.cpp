// The title strip: a caption, a close button, a frame, kept to the dialog's size.
#include "window/shell/title_strip.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace tarvosh::shell {

namespace {

constexpr int stripHeight = 28;
constexpr int frameWidth = 1;

class TitleStrip final : public QWidget {
 public:
  explicit TitleStrip(QWidget& dialog) : QWidget(&dialog) {
    setObjectName(QStringLiteral("titleStrip"));
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, shade.color(QPalette::Window).darker(110));
    setPalette(shade);

    caption_ = new QLabel(dialog.windowTitle(), this);
    caption_->setAlignment(Qt::AlignCenter);
    auto* close = new QToolButton(this);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);  // Enter and Escape stay with the dialog's own buttons
    QObject::connect(close, &QToolButton::clicked, &dialog, &QWidget::close);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->addSpacing(close->sizeHint().width());  // keeps the caption centred on the dialog
    row->addWidget(caption_, 1);
    row->addWidget(close);
  }

  void setCaption(const QString& text) { caption_->setText(text); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QWindow* dialog = window()->windowHandle();
    if (event->button() == Qt::LeftButton && dialog) dialog->startSystemMove();
  }

 private:
  QLabel* caption_ = nullptr;
};

// Keeps the strip and the frame on the dialog's edges and the caption on its title.
class StripKeeper final : public QObject {
 public:
  StripKeeper(QWidget& dialog, TitleStrip& strip, QFrame& frame)
      : QObject(&dialog), dialog_(dialog), strip_(strip), frame_(frame) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &dialog_) return false;
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
      fit();
    else if (event->type() == QEvent::WindowTitleChange)
      strip_.setCaption(dialog_.windowTitle());
    return false;
  }

 private:
  void fit() {
    strip_.setGeometry(frameWidth, frameWidth, dialog_.width() - 2 * frameWidth, stripHeight);
    frame_.setGeometry(dialog_.rect());
    strip_.raise();
    frame_.raise();
  }

  QWidget& dialog_;
  TitleStrip& strip_;
  QFrame& frame_;
};

QFrame& addFrame(QWidget& dialog) {
  auto* frame = new QFrame(&dialog);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(frameWidth);
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette lines = frame->palette();
  lines.setColor(QPalette::WindowText, lines.color(QPalette::Dark));
  frame->setPalette(lines);
  return *frame;
}

}  // namespace

void addTitleStrip(QWidget& dialog) {
  // Alone: Qt drops the frameless hint from flags that also ask for a title or buttons.
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // The dialog's layout keeps its contents below the strip and inside the frame.
  dialog.setContentsMargins(frameWidth, frameWidth + stripHeight, frameWidth, frameWidth);
  auto* strip = new TitleStrip(dialog);
  QFrame& frame = addFrame(dialog);
  dialog.installEventFilter(new StripKeeper(dialog, *strip, frame));
}

}  // namespace tarvosh::shell
