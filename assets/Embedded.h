#pragma once
// The pictures and the icon of assets/, compiled into the program as the bytes of their files.

#include <cstddef>
#include <cstdint>

namespace kestrin::assets {

extern const std::uint8_t ghost_bmp[];
extern const std::size_t ghost_bmp_size;
extern const std::uint8_t ghost_mask_bmp[];
extern const std::size_t ghost_mask_bmp_size;
extern const std::uint8_t checker_bmp[];
extern const std::size_t checker_bmp_size;
extern const std::uint8_t kestrin_ico[];
extern const std::size_t kestrin_ico_size;

}  // namespace kestrin::assets
