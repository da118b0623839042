/*
 * Places active children by counting slots, and works out the covered size from the same count, so
 * inactive or destroyed children leave no gap and add no size.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace lq {
namespace {

int active_children(const Object& o) {
    int n = 0;
    for (auto& child : o.children())
        if (child->active_self() && !child->destroyed()) ++n;
    return n;
}

}  // namespace

void GridLayout::arrange() {
    int per_row = columns > 0 ? columns : 1;
    int slot = 0;
    for (auto& child : object().children()) {
        if (!child->active_self() || child->destroyed()) continue;
        int row = slot / per_row, column = slot % per_row;
        float z = child->transform().local_position().z;
        // Cells are centred on their children: with 4 columns, 200-unit cells and no padding, slot
        // 5 is row 1, column 1, at (300, -300).
        child->transform().set_local_position(
            {padding.x + (column + 0.5f) * cell.x, -padding.y - (row + 0.5f) * cell.y, z});
        ++slot;
    }
}

Vec2 GridLayout::extent() const {
    int per_row = columns > 0 ? columns : 1;
    int n = active_children(object());
    // Rounds up, so a part-filled row counts: 5 children in 4 columns make 2 rows.
    int rows = (n + per_row - 1) / per_row;
    int used_columns = n < per_row ? n : per_row;
    return {2 * padding.x + used_columns * cell.x, 2 * padding.y + rows * cell.y};
}

LQ_REGISTER(GridLayout) {
    r.field("columns", &GridLayout::columns)
        .field("cell", &GridLayout::cell)
        .field("padding", &GridLayout::padding);
}

}  // namespace lq
