#pragma once
// The interface canvas: put on a root object, it maps its children's
// positions and sizes from canvas units (1280 x 720 across the view, origin
// at the centre) to the world view, and its subtree draws on top of the world.
#include "engine/input/camera.h"
#include "engine/scene/component.h"

namespace lq {

// Interface art is made for a 1080-pixel-tall screen: a picture's native
// size on the canvas is its pixels divided by this, and text is rasterised
// at this many pixels per canvas unit so that it stays sharp at 1080p.
inline constexpr float kCanvasPixelsPerUnit = 1080.0f / Camera::kCanvasHeight;

class Canvas : public Component {
  public:
    void awake() override;  // sets its object's scale to one canvas unit
};

// Whether the object is a canvas or sits under one: anything it draws then
// belongs to the interface pass (DrawItem::ui).
bool under_canvas(const Object& object);

}  // namespace lq
