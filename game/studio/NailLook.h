#pragma once
// What the player has chosen for one nail on its pages, besides the paint:
// the pen colour its polish surface paints with (and the polish button
// marked for it), the pattern with its colour and size, and the sticker
// with where it stands. Free mode's undo keeps two looks a step, the one
// before a change and the one after, and takes back only what differs
// between them, so a change never drags back another it did not make.
#include "engine/core/math.h"

class NailRig;
class RenderTexturePainter;

namespace lq {
struct Sprite;
}

struct NailLook {
    lq::Color pen{};
    int marked = -1;  // the polish button shown as chosen; -1 none
    const lq::Sprite* pattern = nullptr;
    bool pattern_on = false;
    lq::Color pattern_tint{};
    lq::Vec3 pattern_size{};
    const lq::Sprite* sticker = nullptr;
    const lq::Sprite* guide = nullptr;
    bool sticker_on = false;
    lq::Vec3 sticker_at{};

    // Which polish button is marked is how the panel shows the pen colour,
    // not a change of its own.
    bool same_as(const NailLook& o) const;

    // Nail i as the rig shows it now.
    static NailLook of(NailRig& rig, int i);
};

// The polish surface of nail i; null when the scene lacks it.
RenderTexturePainter* polish_surface(NailRig& rig, int i);

// Puts nail i back as `before` wherever `before` and `after` differ; a
// polish or pattern colour taken back shows on the brush and the choices
// too, and a size taken back moves the size slider with it, so the sizing
// logic keeps it.
void take_back(NailRig& rig, int i, const NailLook& before, const NailLook& after);
