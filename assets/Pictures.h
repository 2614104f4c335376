#pragma once
// The three pictures that Form1's controls hold from the start, decoded from the embedded bitmaps.

#include "toolkit/Form1.h"

namespace kestrin {

Form1Pictures LoadForm1Pictures();

}  // namespace kestrin
