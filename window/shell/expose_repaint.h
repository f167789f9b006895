// Areas the window system exposes are painted afresh from the wall, not flushed stale.
#pragma once

#include <QObject>
#include <QWidget>

namespace tarvosh::shell {

// Qt answers an expose by flushing its backing store, and when no widget needs painting it does
// so without painting. The paths to the screen keep that store only in part (the X11 path not at
// all), so the exposed area is marked for painting first: the widget paints it from the wall, and
// the area loses its marks as any area the system asks to repaint does.
class ExposeRepaint final : public QObject {
 public:
  explicit ExposeRepaint(QWidget& widget);  // watches the widget's window, creating it if need be
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& widget_;
};

}  // namespace tarvosh::shell
