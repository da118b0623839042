#pragma once
// Which screen pixels a frame's drawings cover, worked out from what each
// drawable hands the renderer (its triangles, their texture's alpha and
// their tint): a layout check can ask of the drawn frame whether anything
// lies over what the player works on, without a GPU.
//
// A pixel counts as covered where the drawing's alpha at the pixel's
// centre is at least one half, so a picture's soft rim is not held
// against it; a drawing clipped by a sprite mask covers only where the mask
// lets it show. Drawings by a shader (`DrawItem::material`) are left out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace lq {

class Camera;
class Component;
class Engine;
class Object;

class Coverage {
  public:
    // The whole screen of the camera, or a window of it (pixels).
    explicit Coverage(const Camera& camera);
    Coverage(int left, int top, int width, int height);

    void set(int x, int y);
    bool at(int x, int y) const;
    long count() const;
    // The smallest window holding every covered pixel, blank.
    Coverage blank_around_covered() const;

    int left() const { return x0_; }
    int top() const { return y0_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
    std::vector<std::uint8_t> on_;
};

// Adds the pixels one drawable draws now.
void add_drawn(const Camera& camera, const Drawable& drawable, Coverage& out);

// A drawing that lies over covered pixels: the object's path and how many.
struct Overlap {
    std::string what;
    long pixels = 0;
};

// Every drawing of the live, shown objects that is drawn after a world
// drawing of `layer` and `order` (the interface always is) and lies over
// `covered`, for which `counts` holds.
std::vector<Overlap> drawn_over(const Engine& engine, const Coverage& covered, int layer, int order,
                                const std::function<bool(const Object&, const Component&)>& counts);

// "\n  path: N px" per overlap, for a failure message.
std::string describe(const std::vector<Overlap>& found);

}  // namespace lq
