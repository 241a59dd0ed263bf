// Register images for tests: every register FILL, the markers in place.
#pragma once

#include <cstdint>

#include "core/registers/register_text.h"

namespace dravo::testing {

inline RegisterImage filledImage(std::uint8_t fill) {
  RegisterImage image;
  image.fill(fill);
  image[0] = 0x01, image[33] = 0x03;
  return image;
}

}  // namespace dravo::testing
