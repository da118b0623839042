/*
 * Keeps the six spa tools as constant data and answers two questions about them: which entry
 * belongs to an object's name, and whether a round working area overlaps a mark's box. A caller
 * finds its entry with find_spa_tool, then can pass that entry's reach to reaches for the box of
 * each target. Nothing here changes once the table is built; progress and rewards live in the
 * objects the member pointers are applied to.
 */
#include "game/spa/SpaTools.h"

#include <algorithm>

#include "game/spa/Hand_Spa_Drag.h"
#include "game/spa/Hand_Spa_Script.h"

namespace {
using D = Hand_Spa_Drag;
using S = Hand_Spa_Script;

// Both pimple tools reward "Pimple1" with the second pimple particle and
// "Pimple2" with the first: the particles sit where the scene put them.
const std::vector<SpaTool>& tools() {
    // Built on the first call and kept until the program ends, so a pointer to an entry may be
    // held. Values match SpaTool's fields by position, and neighbouring strings share a type, so a
    // swapped pair would still compile. In the soap's row, true is shadow_back_on_release, 22
    // resting_order, false tilts_when_held and 0.3 reach. A target that stops after its flag
    // leaves pictures_shown null, as the tissue's pimples do.
    static const std::vector<SpaTool> table = {
        {"Soap_Bottle",
         "Soap_Blinker",
         "Soap_Bottle_Shadow",
         true,
         "Spray_Sound",
         SpaWork::Grow,
         22,
         false,
         0.3f,
         {
             {"Hand_Dust1", "Soap_on_Dust1", "Hand_Dust1_Arrow", "Dust_Particle1",
              &D::dust1_helper},
             {"Hand_Dust2", "Soap_on_Dust2", "Hand_Dust2_Arrow", "Dust_Particle2",
              &D::dust2_helper},
         }},
        // The sponge works where the foam grew, not the dirt spots themselves.
        {"Sponge",
         "Sponge_Blinker",
         "Sponge_Shadow",
         true,
         "Soap_Rub",
         SpaWork::Grow,
         22,
         false,
         0.42f,
         {
             {"Soap_on_Dust1", "Soap_Bubble1", "Hand_Dust1_Arrow", "Dust_Particle1",
              &D::dust1_helper},
             {"Soap_on_Dust2", "Soap_Bubble2", "Hand_Dust2_Arrow", "Dust_Particle2",
              &D::dust2_helper},
         }},
        {"Tube",
         "Tube_Blinker",
         "Tube_Shadow",
         true,
         "Cream_Sound",
         SpaWork::Grow,
         22,
         true,
         0.16f,
         {
             {"Hand_Injury1", "Injury_Tube1", "Hand_Injury1_Arrow", "Injury_Particle1",
              &D::injury1_helper},
             {"Hand_Injury2", "Injury_Tube2", "Hand_Injury2_Arrow", "Injury_Particle2",
              &D::injury2_helper},
         }},
        {"Pimple_Remover",
         "Pimple_Blinker",
         "",
         false,
         "Pimple_Remove",
         SpaWork::PictureStep,
         22,
         false,
         0.14f,
         {
             {"Pimple1", "Pimple1", "Hand_Pimple1_Arrow", "Pimple_Particle2", &D::pimple1_helper,
              &S::pimple1_count},
             {"Pimple2", "Pimple2", "Hand_Pimple2_Arrow", "Pimple_Particle1", &D::pimple2_helper,
              &S::pimple2_count},
         }},
        {"Tissue",
         "TissueBox_Blinker",
         "",
         false,
         "Clean_Sound",
         SpaWork::Fade,
         20,
         false,
         0.4f,
         {
             {"Soap_Bubble1", "Soap_Bubble1", "Hand_Dust1_Arrow", "Dust_Particle1",
              &D::dust1_helper},
             {"Soap_Bubble2", "Soap_Bubble2", "Hand_Dust2_Arrow", "Dust_Particle2",
              &D::dust2_helper},
             {"Injury1_Tube2", "Injury1_Tube2", "Hand_Injury1_Arrow", "Injury_Particle1",
              &D::injury1_helper},
             {"Injury2_Tube2", "Injury2_Tube2", "Hand_Injury2_Arrow", "Injury_Particle2",
              &D::injury2_helper},
             {"Pimple1", "Pimple1", "Hand_Pimple1_Arrow", "Pimple_Particle2", &D::pimple1_helper},
             {"Pimple2", "Pimple2", "Hand_Pimple2_Arrow", "Pimple_Particle1", &D::pimple2_helper},
         }},
        // The cleaner's shadow comes back only when its step is over.
        {"Nail_Cleaner",
         "Nail_Cleaner_Blinker",
         "Nail_Cleaner_Shadow",
         false,
         "Crack_Clean",
         SpaWork::Fade,
         22,
         false,
         0.14f,
         {
             {"Nail1_Crack", "Nail1_Crack", "Nail1_Arrow", "Thumb_Particle", &D::thumb_helper},
             {"Nail2_Crack", "Nail2_Crack", "Nail2_Arrow", "Finger1_Particle", &D::finger1_helper},
             {"Nail3_Crack", "Nail3_Crack", "Nail3_Arrow", "Finger2_Particle", &D::finger2_helper},
             {"Nail4_Crack", "Nail4_Crack", "Nail4_Arrow", "Finger3_Particle", &D::finger3_helper},
             {"Nail5_Crack", "Nail5_Crack", "Nail5_Arrow", "Finger4_Particle", &D::finger4_helper},
         }},
    };
    return table;
}
}  // namespace

bool reaches(lq::Rect mark, lq::Vec2 at, float reach) {
    // A point inside counts even with a reach of 0, which the distance test below would refuse
    // because 0 < 0 is false.
    if (mark.contains_strictly(at)) return true;
    // Clamping gives the box's point nearest to `at`; std::clamp needs min <= max on both axes.
    // For a box from (0,0) to (2,1) and a reach of 0.25, (2.125,0.5) is 0.125 away and works the
    // mark, while (2.25,0.5) is exactly 0.25 away and does not.
    lq::Vec2 nearest{std::clamp(at.x, mark.min.x, mark.max.x),
                     std::clamp(at.y, mark.min.y, mark.max.y)};
    return (at - nearest).length() < reach;
}

const SpaTool* find_spa_tool(std::string_view name) {
    // The match is exact, case included.
    for (const SpaTool& tool : tools())
        if (tool.name == name) return &tool;
    return nullptr;
}
