#pragma once
// An album picture as something the interface can draw: the renderer wants
// premultiplied pixels, the album's files hold straight ones.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

std::unique_ptr<lq::Texture> picture_texture(const lq::Image& image, std::string name);
