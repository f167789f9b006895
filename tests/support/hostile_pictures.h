// Small picture files that decode to huge pictures, as a player's own big pictures or an attacker's files do.
#pragma once

#include <QByteArray>

namespace tarvosh::testing {

// An 8-bit run-length bitmap of width x height pixels whose data ends at once: about 1 KB on disk.
QByteArray rleBitmap(int width, int height);

// An icon holding one PNG of side x side pixels of one colour: about 70 KB for 4096.
QByteArray giantPngIcon(int side);

}  // namespace tarvosh::testing
