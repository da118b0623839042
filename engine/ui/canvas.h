#pragma once
// The interface canvas: put on a root object, it maps its children's
// positions and sizes from canvas units (1280 x 720 across the view, origin
// at the centre) to the world view, and its subtree draws on top of the world.
#include "engine/scene/component.h"

namespace lq {

class Canvas : public Component {
public:
    void awake() override;  // sets its object's scale to one canvas unit
};

}  // namespace lq
