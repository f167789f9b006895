// The wall's pixel memory as plain numbers, for the loops that write it pixel by pixel.
#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>

namespace tarvosh::window {

// QImage's bits(), scanLine() and rect() are out-of-line calls, and bits() checks for sharing on
// every call: a rasteriser writing single pixels spent more time there than on the pixels.
// A view is taken from an RGB32 image that nothing else shares and stays valid until that
// image is written through QImage again, copied or replaced.
struct WallPixels {
  QRgb* bits = nullptr;
  std::ptrdiff_t stride = 0;  // in pixels
  int width = 0;
  int height = 0;

  // Detaches `image` from any copy first, as QImage's own writers do.
  static WallPixels of(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / 4, image.width(), image.height()};
  }
  bool contains(int x, int y) const { return 0 <= x && x < width && 0 <= y && y < height; }
  QRect rect() const { return QRect(0, 0, width, height); }
  QRgb* row(int y) const { return bits + y * stride; }
};

}  // namespace tarvosh::window
