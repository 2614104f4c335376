#pragma once
// The three pictures that come with the program, decoded from the embedded bitmaps.

#include "platform/Image.h"

namespace kestrin {

struct EmbeddedPictures {
    Image ghost;      // 160 × 120
    Image ghostMask;  // 160 × 120
    Image checker;    // 64 × 64
};

EmbeddedPictures LoadEmbeddedPictures();

}  // namespace kestrin
