#pragma once
// A mask: renderers that name it are visible only where its sprite's alpha
// is above the cutoff, exactly at its outline, however both are transformed.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lq {

class SpriteMask : public Component {
public:
    const Sprite* sprite = nullptr;
    float alpha_cutoff = 0.2f;
};

}  // namespace lq
