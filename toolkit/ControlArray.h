#pragma once
// A control array of picture boxes: element 0 exists from the start, further elements are created at run
// time with element 0's settings and a blank picture of their own.

#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/PictureBox.h"

namespace kestrin {

class ControlArray {
public:
    ControlArray(Form& form, const PictureBoxSettings& settings);
    ControlArray(Form& form, const PictureBoxSettings& settings, Image elementZeroPicture);

    PictureBox& operator()(std::int16_t index) { return *elements_.at(static_cast<std::size_t>(index)); }
    std::size_t Count() const { return elements_.size(); }

    // Creates element `index`, hidden and on top of its siblings; the index must be the next free one.
    void Load(std::int16_t index);

private:
    Form& form_;
    PictureBoxSettings settings_;
    std::vector<std::unique_ptr<PictureBox>> elements_;
};

}  // namespace kestrin
