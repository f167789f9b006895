// Writing a snapshot of the wall whole or not at all.
#pragma once

#include <QImage>
#include <string>

namespace tarvosh::replay {

// Writes `wall` as PNG to a temporary file beside `file`, then renames it over `file`: a full
// disk or an unwritable folder leaves no partial file. An existing file that is not a regular one
// (a device such as /dev/full, a pipe, a folder) is never replaced. False when nothing was written.
bool writeSnapshot(const QImage& wall, const std::string& file);

}  // namespace tarvosh::replay
