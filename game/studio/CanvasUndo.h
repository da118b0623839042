#pragma once
// Steps back on a polish canvas. A stroke is kept as the before-images of
// the tiles it changed, not as a copy of the canvas: a dab costs one or two
// tiles, and no step costs more than the canvas itself. The canvas is read
// once when a stroke starts and once when it ends; the whole read is let go
// as soon as the stroke's tiles are cut from it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace lq {
class RenderTexture;
}

class CanvasUndo {
  public:
    static constexpr int kTile = 32;           // texels each way
    static constexpr std::size_t kSteps = 30;  // the oldest goes beyond this

    // Before the stroke's first paint; again while it is open does nothing.
    void begin(const lq::RenderTexture& canvas);
    bool open() const { return open_; }
    // After its last: the tiles that changed become one step (none when
    // nothing changed). False when no step was kept.
    bool end(const lq::RenderTexture& canvas);
    // Puts the last step's tiles back; false when there is none.
    bool undo(lq::RenderTexture& canvas);
    void clear();
    // Lets go of the oldest steps until at most `steps` are left.
    void keep_newest(std::size_t steps);

    std::size_t steps() const { return steps_.size(); }
    // What the kept steps hold, in bytes of pixels and tile records.
    std::size_t bytes() const;

  private:
    struct Tile {
        int x = 0, y = 0, w = 0, h = 0;  // texels, y down from the top
        std::vector<std::uint8_t> rgba;  // rows from the top
    };
    using Step = std::vector<Tile>;

    std::deque<Step> steps_;
    std::vector<std::uint8_t> before_;  // rows from the bottom, as read back
    int width_ = 0, height_ = 0;
    bool open_ = false;
};
