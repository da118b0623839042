#pragma once
// The hint of match play: the target design, shown twice. Child 0 of the
// hint is the whole hand (child 0 its palm, children 1 to 5 the fingers in
// the target skin, thumb first, each with its nail as child 0; children 6 to
// 10 the nail stars). Child 1 is the single-nail view (children 0 to 4 the
// nails, each with its nail as child 0; child 5 shown with the view). A
// nail of either view carries five layers by child index:
//   0 polish colour   1 pattern   2 overlay   3 sticker   4 shape mask
// and itself shows the nail shape.
//
// The hint is the judge as well as the picture: the polish check and the
// pattern-colour gate compare with the colours the hint shows, and the
// sticker drag with the sticker it shows.
#include <cstddef>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/match/MatchTarget.h"

class NailRig;
class Color_Manager;

namespace hint {
enum Layer : int { kPolish = 0, kPattern = 1, kOverlay = 2, kSticker = 3, kMask = 4 };
constexpr int kLayers = 5;
constexpr std::size_t kWholeHand = 0;
constexpr std::size_t kSingleNail = 1;
constexpr std::size_t kFirstFinger = 1;
constexpr std::size_t kFirstStar = 6;
constexpr std::size_t kSingleNailExtra = 5;

constexpr lq::Vec2 kSmall{0.35f, 0.5f};
constexpr lq::Vec2 kLarge{0.6f, 0.8f};
// Enlarged from where it rests, the card would reach over the whole hand's
// thumb: it grows from its top right corner moved this much further into
// the screen's corner, its rim still inside the view.
constexpr lq::Vec2 kLargeShift{0.22f, 0.1f};

// Nail i of the whole-hand view and of the single-nail view; null when the
// scene lacks it.
lq::Object* whole_hand_nail(lq::Object* hint, int i);
lq::Object* single_nail(lq::Object* single_view, int i);
lq::Object* layer(lq::Object* nail, int layer);

// The colour of whatever draws on the object (sprite, image), or none.
bool colour_of(const lq::Object* object, lq::Color& out);
void set_colour(lq::Object* object, lq::Color colour);
// The name of the sprite the object shows ("" when it shows none).
std::string sprite_name_of(const lq::Object* object);

// Dresses both views from the target with the rig's tables and the
// palette, the pattern drawn at the size the player is asked for. A target value that names nothing
// in the tables leaves that layer as the scene drew it, so a level stored with other tables still
// shows, and is judged against, what the player can see.
void dress(lq::Object& hint, const MatchTarget& target, const NailRig& tables,
           const Color_Manager* palette);
}  // namespace hint
