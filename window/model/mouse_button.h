// The mouse buttons the play window tells apart, as every host hands them to the game.
#pragma once

namespace tarvosh::window {

enum class MouseButton { left, right, middle };

}  // namespace tarvosh::window
