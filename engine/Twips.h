#pragma once
// Window positions are single-precision twips; a move adds its offset in double precision and stores the
// result back as single precision.

namespace kestrin {

inline float Shifted(float position, double offset) {
    return static_cast<float>(static_cast<double>(position) + offset);
}

}  // namespace kestrin
