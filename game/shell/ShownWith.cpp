/*
 * Copies another object's visibility onto this one's drawing, checking afresh at start and at
 * every update. A missing leader, or one without a drawing, counts as not shown.
 */
#include "game/shell/ShownWith.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace {

// The drawing of an object: what `ShownWith` reads and sets.
lq::Component* drawing_of(lq::Object& o) {
    if (auto* r = o.get<lq::SpriteRenderer>()) return r;
    if (auto* image = o.get<lq::UiImage>()) return image;
    return o.get<lq::Text>();
}

}  // namespace

void ShownWith::follow() {
    lq::Object* followed = leader.get();
    lq::Component* theirs = followed ? drawing_of(*followed) : nullptr;
    const bool shown = theirs && theirs->enabled() && followed->active_in_hierarchy();
    // The inequality flips the result when while_hidden is set: a shown leader gives true !=
    // false, on, or true != true, off.
    if (lq::Component* mine = drawing_of(object())) mine->set_enabled(shown != while_hidden);
}

LQ_REGISTER(ShownWith) {
    r.field("leader", &ShownWith::leader).field("while_hidden", &ShownWith::while_hidden);
}
