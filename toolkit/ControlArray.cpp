#include "toolkit/ControlArray.h"

#include <stdexcept>

namespace kestrin {

ControlArray::ControlArray(Stacking& stacking, int twipsPerPixelX, int twipsPerPixelY,
                           const PictureBoxSettings& settings)
    : stacking_(stacking), twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY), settings_(settings) {
    elements_.push_back(std::make_unique<PictureBox>(stacking_, twipsPerPixelX_, twipsPerPixelY_, settings_));
}

ControlArray::ControlArray(Stacking& stacking, int twipsPerPixelX, int twipsPerPixelY,
                           const PictureBoxSettings& settings, Image elementZeroPicture)
    : stacking_(stacking), twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY), settings_(settings) {
    elements_.push_back(std::make_unique<PictureBox>(stacking_, twipsPerPixelX_, twipsPerPixelY_, settings_,
                                                     std::move(elementZeroPicture)));
}

void ControlArray::Load(std::int16_t index) {
    if (index != static_cast<std::int16_t>(elements_.size()))
        throw std::out_of_range("control array element already loaded or out of order");
    elements_.push_back(std::make_unique<PictureBox>(stacking_, twipsPerPixelX_, twipsPerPixelY_, settings_));
}

}  // namespace kestrin
