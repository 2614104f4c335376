#include "assets/Pictures.h"

#include "assets/Embedded.h"
#include "platform/BitmapFile.h"

namespace kestrin {
namespace {

// The bytes are our own, checked by the tests; a picture that does not decode throws rather than
// leaving a control without its picture.
Image Decode(const std::uint8_t* bytes, std::size_t size) { return DecodeBitmap(bytes, size).value(); }

}  // namespace

EmbeddedPictures LoadEmbeddedPictures() {
    return EmbeddedPictures{
        Decode(assets::ghost_bmp, assets::ghost_bmp_size),
        Decode(assets::ghost_mask_bmp, assets::ghost_mask_bmp_size),
        Decode(assets::checker_bmp, assets::checker_bmp_size),
    };
}

}  // namespace kestrin
