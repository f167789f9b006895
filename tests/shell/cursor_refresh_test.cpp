// The pointer after a box: given again at once and once more when the pointer comes back, not after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <memory>

#include "window/shell/cursor_refresh.h"

namespace {

using tarvosh::shell::refreshCursorAfterBox;

// Counts the times Qt is told the widget's cursor changed: each refresh tells it twice (unset, set).
class CursorChanges final : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::CursorChange) ++count;
    return false;
  }
};

struct ReturnCase {
  const char* name;
  std::function<std::unique_ptr<QEvent>()> make;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class CursorAfterBox : public testing::TestWithParam<ReturnCase> {};

TEST_P(CursorAfterBox, IsGivenAgainWhenThePointerFirstComesBackAndThenLeftAlone) {
  QWidget wall;
  wall.setCursor(Qt::BlankCursor);
  wall.setMouseTracking(true);  // as the play window, whose swatter follows the pointer
  CursorChanges changes;
  wall.installEventFilter(&changes);
  refreshCursorAfterBox(wall);
  EXPECT_EQ(changes.count, 2);
  for (int i = 0; i < 2; ++i) {
    const auto event = GetParam().make();
    QApplication::sendEvent(&wall, event.get());
  }
  EXPECT_EQ(changes.count, 4);
  EXPECT_EQ(wall.cursor().shape(), Qt::BlankCursor);
}

INSTANTIATE_TEST_SUITE_P(
    PointerReturns, CursorAfterBox,
    testing::Values(ReturnCase{"Enter", [] { return std::make_unique<QEnterEvent>(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5)); }},
                    ReturnCase{"Move",
                               [] {
                                 return std::make_unique<QMouseEvent>(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5),
                                                                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                               }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
