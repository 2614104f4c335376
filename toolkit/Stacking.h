#pragma once
// The stacking of a form's child windows, back to front.

#include <vector>

namespace kestrin {

class PictureBox;

class Stacking {
public:
    void PutOnTop(PictureBox* box);
    void SendToBack(PictureBox* box);
    void Remove(PictureBox* box);
    const std::vector<PictureBox*>& BackToFront() const { return boxes_; }

private:
    std::vector<PictureBox*> boxes_;
};

}  // namespace kestrin
