#pragma once
// Draws a frame of the engine's world and reads it back. The SDL backend
// is the real one; headless runs that want no pixels have none at all.
#include <cstdint>
#include <string>
#include <vector>

namespace lq {

class Engine;

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight RGBA8, rows from the top
};

// Whole or not at all: a failed write leaves what was at path.
bool write_png(const Image& image, const std::string& path);
// The PNG file's bytes; false for an empty or inconsistent image. Safe to
// call from any thread.
bool encode_png(const Image& image, std::vector<std::uint8_t>& out);
// Any PNG as straight RGBA8; false when the file is missing or broken.
bool read_png(const std::string& path, Image& out);
// A PNG's size from its header alone; false when it is missing or no PNG.
bool read_png_size(const std::string& path, int& width, int& height);

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void render(Engine& engine) = 0;  // draw the frame (the platform presents it)
    virtual bool read_frame(Image& out) = 0;  // the last frame as drawn
};

}  // namespace lq
