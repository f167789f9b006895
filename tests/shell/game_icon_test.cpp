// The icon drawn by hand must keep the pixels Qt's own nearest-neighbour scaling gave it.
#include <gtest/gtest.h>

#include <QImage>

#include "pictures/builtin.h"
#include "window/shell/game_icon.h"

namespace tarvosh::shell {
namespace {

TEST(GameIcon, EverySizeHasThePixelsOfQtsNearestNeighbourScaling) {
  const QImage frame = QImage(pictures::holderXpm(1)).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(frame.isNull());
  for (const int size : tarvosh::iconSizes) {
    SCOPED_TRACE(size);
    const QImage byQt = frame.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(iconImage(size), byQt);
  }
}

}  // namespace
}  // namespace tarvosh::shell
