#pragma once
// Clips every interface image below its object to the outline of its
// object's own image (where that picture's alpha is above the cutoff): a
// pattern drawn over a nail shows only on the nail. It follows the image as
// drawn, so a script that changes the image's sprite changes the outline.
#include "engine/render/sprite_mask.h"

namespace lq {

class UiImage;

class UiMask : public SpriteMask {
  public:
    // Takes the image's current sprite and rectangle; the image calls it as
    // it is drawn, before anything below it.
    void follow(const UiImage& image);
};

// The nearest UiMask above object (its own excluded), or null.
const UiMask* clipping_mask(const Object& object);

}  // namespace lq
