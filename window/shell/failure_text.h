// The text of the box that tells a failed picture load.
#pragma once

#include <QString>
#include <filesystem>

#include "window/model/load_error.h"

namespace tarvosh::shell {

// The message with a full stop. From a picture folder the player named, the file's path comes first,
// since the message alone may not name the file ("Bitmap image is not valid").
QString failureText(const window::LoadError& failure, const std::filesystem::path& pictures);

}  // namespace tarvosh::shell
