#pragma once
// The program's random numbers: one fixed sequence, never seeded, so every start draws the same values.
// Each value is a multiple of 2^-24, so it is exact in single precision as well.

#include <cstdint>

namespace kestrin {

class RandomSequence {
public:
    double Next() {
        // xorshift32; the starting state is part of the program.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_ = 0x4B657374u;
};

}  // namespace kestrin
