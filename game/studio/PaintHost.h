#pragma once
// What the polish surface needs of the design screen's mode script: the
// brush it shows while a finger paints, and the flag that records that the
// player has painted. Free_Mode_Script and Match_Mode_Script implement it,
// each naming the GameManager mode it serves ("Free", "Match"); the
// surface asks the active one whose mode is GameManager's.
#include <string_view>

namespace lq {
class Engine;
class Object;
}  // namespace lq

class RenderTexturePainter;

class PaintHost {
  public:
    virtual std::string_view paint_mode() const = 0;
    virtual lq::Object* paint_brush() const = 0;
    virtual void set_paint_helper(bool painted) = 0;
    // A stroke on `surface` ended and became a step its Undo takes back.
    virtual void stroke_kept(RenderTexturePainter& surface) { (void)surface; }

    // The active, enabled component of the running scene that is a PaintHost
    // for `mode`; null when there is none.
    static PaintHost* find(lq::Engine& engine, std::string_view mode);

  protected:
    ~PaintHost() = default;
};
