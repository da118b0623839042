#pragma once
// The line under the level's name that tells what the open step of match
// play asks.
#include "engine/ui/string_table.h"

namespace match_step {
constexpr lq::Wording kShape{"match.step.shape", "Find the nail shape of the hint"};
constexpr lq::Wording kChooseNail{"match.step.choose_nail", "Tap a nail to decorate it"};
constexpr lq::Wording kPolish{"match.step.polish",
                              "Paint the nail in the hint's colour, then tap Done"};
constexpr lq::Wording kPattern{"match.step.pattern",
                               "Choose the hint's pattern, its colour and its size"};
constexpr lq::Wording kSticker{"match.step.sticker",
                               "Drag the hint's sticker onto its glowing spot"};
constexpr lq::Wording kComplete{"match.step.complete", "Level complete!"};
}  // namespace match_step
