#pragma once
// A frame-by-frame sprite animation: shows each sprite of animArray in turn,
// `time` seconds apart, on the object's own sprite renderer, every time the
// object becomes active; with `loop` it goes round again, keeping the same
// spacing from the last frame to the first. Several passes may run at once.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

class BlinkAnimation : public lq::Behaviour {
  public:
    std::vector<const lq::Sprite*> animArray;
    float time = 0.5f;
    bool loop = false;

    void on_enable() override;

    // One more forward pass.
    void statCardAnimation();
    // One backward pass, last frame first, on the object named `name`.
    void repeatAnimation(std::string name);

  private:
    void show(lq::Object& target, std::size_t frame);
};
