#pragma once
// Marks a subtree whose parts move together (a pulsing card with its
// texts): the renderer draws everything the subtree draws into one picture
// of its own and then draws that picture alone, as long as what the parts
// show changes only by one transform of them all. A frame then blends one
// layer where the subtree lies instead of every layer it is made of. The
// picture is drawn again when a part changes in any other way (a text, a
// tint, a part that moves alone), and at the larger size when the subtree
// is drawn larger than it was drawn in it, so it never shows less detail.
//
// Its parts must be drawn one after another (the interface canvas always
// is; world sprites, when no other sprite sorts between them) and blended
// over what is under them; a subtree that is not so is drawn as it is.
#include "engine/scene/component.h"

namespace lq {

class CachedGroup : public Component {};

}  // namespace lq
