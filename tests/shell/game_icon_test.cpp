// The icon drawn by hand must keep the pixels Qt's own nearest-neighbour scaling gave it.
#include <gtest/gtest.h>

#include <QIcon>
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

// The window system asks for the sizes offered and takes a pixmap of each; a size between them is
// drawn at that size, not taken from a neighbour.
TEST(GameIcon, OffersTheIconSizesAndDrawsEachAsked) {
  const QIcon icon = gameIcon();
  QList<QSize> offered;
  for (const int size : tarvosh::iconSizes) offered.append(QSize(size, size));
  EXPECT_EQ(icon.availableSizes(), offered);
  for (const int size : {16, 20, 48, 256}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32), iconImage(size));
  }
  EXPECT_EQ(icon.pixmap(QSize(64, 40)).size(), QSize(40, 40)) << "square, within the size asked";
}

}  // namespace
}  // namespace tarvosh::shell
