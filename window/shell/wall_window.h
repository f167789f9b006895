// The X window the X11 path draws the wall into: a native child under the buttons that Qt never paints.
#pragma once

#include <QObject>
#include <QRegion>
#include <QWidget>
#include <functional>

namespace tarvosh::shell {

// Qt's backing store then holds the buttons alone: Qt paints and flushes only them, each into a
// native window of its own above this one, and the store's wall-sized rest is never written, so its
// pages stay out of memory. What the system asks to have redrawn here goes to `exposed`, whose
// answer must put those pixels on this window itself. It covers its parent and follows its size.
class WallWindow final : public QWidget {
 public:
  explicit WallWindow(QWidget& parent);
  void onExposed(std::function<void(const QRegion&)> exposed) { exposed_ = std::move(exposed); }
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QRegion&)> exposed_;
};

}  // namespace tarvosh::shell
