#pragma once
// What each spa tool does, by the name of the object it sits on: its
// blinker, shadow and working sound, how it rests and is held, and the
// targets it works, in the order they are worked each frame. One drag
// behaviour serves all six tools by reading this table.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Hand_Spa_Drag;
class Hand_Spa_Script;

enum class SpaWork {
    Grow,         // foam, bubbles and cream grow by 0.01 of scale a frame
    PictureStep,  // a pimple shows its next removal picture every frame
    Fade,         // marks lose 0.02 of alpha a frame
};

struct SpaTarget {
    std::string_view hit_area;  // whose sprite bounds the tool must be over
    std::string_view worked;
    std::string_view arrow;
    std::string_view reward;  // particle system played once when finished
    bool Hand_Spa_Drag::*rewarded;
    int Hand_Spa_Script::*pictures_shown = nullptr;  // pimples only: their count on the script
};

struct SpaTool {
    std::string_view name;
    std::string_view blinker;
    std::string_view shadow;  // "" for the tools that cast none
    bool shadow_back_on_release;
    std::string_view working_sound;
    SpaWork work;
    int resting_order;
    bool tilts_when_held;
    // The radius, in the tool's own units (so it grows with the tool), of
    // the round area around the working end that works a mark it overlaps:
    // the face of the sponge and the tissue, the tube's nozzle, the
    // remover's loop, the cleaner's tip, the soap's spray.
    float reach;
    std::vector<SpaTarget> targets;
};

// Whether the round working area of `reach` around `at` overlaps a mark's
// box; touching its edge is not enough.
bool reaches(lq::Rect mark, lq::Vec2 at, float reach);

// Sorting order of a held tool, above everything on the hand.
inline constexpr int kHeldToolOrder = 25;
// The cream tube is held tilted, nozzle towards the hand.
inline constexpr float kHeldTubeAngle = 152;
// The last removal picture of a pimple: removed, but still to be wiped.
inline constexpr std::string_view kRemovedPimple = "Pimple-6";

// The tool of that name, or null for an object that is no spa tool.
const SpaTool* find_spa_tool(std::string_view name);
