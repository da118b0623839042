#pragma once
// Shows a mesh with a material on its object, sorted with the sprites: the
// quad of a painting surface with its display material. The material
// belongs to whoever built it (the painting surface) and must outlive the
// time it is shown here.
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace lq {

class MeshRenderer : public Component, public Drawable {
  public:
    Mesh mesh;
    Material* material = nullptr;
    int sorting_layer = 0;
    int sorting_order = 0;

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other)
        : Component(other),
          Drawable(other),
          mesh(other.mesh),
          sorting_layer(other.sorting_layer),
          sorting_order(other.sorting_order) {}

    Rect world_bounds() const;
    bool draw_order(int& layer, int& order) const override;
    void collect(DrawList& list) const override;
};

}  // namespace lq
