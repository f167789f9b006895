// The text of the box that tells a failed picture load.
#pragma once

#include <QString>
#include <filesystem>

#include "window/model/load_outcome.h"

namespace tarvosh::shell {

// The message. From a picture folder the player named, the file's path comes first,
// since the message alone may not name the file ("Bitmap image is not valid").
QString failureText(const window::LoadOutcome& failure, const std::filesystem::path& pictures);

}  // namespace tarvosh::shell
