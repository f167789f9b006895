// Small picture files that decode to huge pictures, as a player's own big pictures or an attacker's files do.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace tarvosh::testing {

// Fields of a binary header, each {size in bytes, value}, little-endian as bitmaps and icons lay them out.
QByteArray littleEndian(std::initializer_list<std::pair<int, std::uint32_t>> fields);

// An 8-bit run-length bitmap of width x height pixels whose data ends at once: about 1 KB on disk.
QByteArray rleBitmap(int width, int height);

// An icon holding one PNG of side x side pixels of one colour: about 70 KB for 4096.
QByteArray giantPngIcon(int side);

}  // namespace tarvosh::testing
