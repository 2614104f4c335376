/*
 * Orders boxes back to front without owning them; removing before inserting keeps each box listed
 * at most once.
 */
#include "toolkit/Stacking.h"

#include <algorithm>

namespace kestrin {

void Stacking::PutOnTop(PictureBox* box) {
    Remove(box);
    boxes_.push_back(box);
}

void Stacking::SendToBack(PictureBox* box) {
    Remove(box);
    boxes_.insert(boxes_.begin(), box);
}

void Stacking::Remove(PictureBox* box) { boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), box), boxes_.end()); }

}  // namespace kestrin
