#pragma once
// Lays the active children of its object out in rows of `columns` cells,
// left to right and top to bottom from the object's origin (the top-left
// corner of the first cell), every frame before drawing, so children added
// at run time (the level tiles) find their place without any script.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lq {

class GridLayout : public Component {
  public:
    int columns = 4;
    Vec2 cell{200, 200};  // canvas units from one cell's origin to the next
    Vec2 padding{0, 0};   // before the first column and above the first row

    void update() override { arrange(); }
    void arrange();
    // The size the laid-out cells cover, padding included on both sides.
    Vec2 extent() const;
};

}  // namespace lq
