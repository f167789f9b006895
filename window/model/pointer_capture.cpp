// Only the left button captures; right and middle presses are routed by position alone.
#include "window/model/pointer_capture.h"

namespace tarvosh::window {

RouteTarget PointerCapture::press(MouseButton b, RouteTarget underPointer) {
  const RouteTarget to = receiver(underPointer);
  if (b == MouseButton::left) owner_ = to;
  return to;
}

void PointerCapture::release(MouseButton b) {
  if (b == MouseButton::left) owner_.reset();
}

}  // namespace tarvosh::window
