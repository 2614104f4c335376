/*
 * Keeps picture boxes in a gapless, growing list where an element's position is its index, so
 * elements can only be created in order.
 */
#include "toolkit/ControlArray.h"

#include <stdexcept>

namespace kestrin {

ControlArray::ControlArray(Form& form, const PictureBoxSettings& settings) : form_(form), settings_(settings) {
    elements_.push_back(std::make_unique<PictureBox>(form_, settings_));
}

ControlArray::ControlArray(Form& form, const PictureBoxSettings& settings, Image elementZeroPicture)
    : form_(form), settings_(settings) {
    elements_.push_back(std::make_unique<PictureBox>(form_, settings_, std::move(elementZeroPicture)));
}

void ControlArray::Load(std::int16_t index) {
    // With elements 0 and 1 present the size is 2, so only index 2 passes; 1 or 3 throws before
    // anything is added.
    if (index != static_cast<std::int16_t>(elements_.size()))
        throw std::out_of_range("control array element already loaded or out of order");
    elements_.push_back(std::make_unique<PictureBox>(form_, settings_));
}

}  // namespace kestrin
