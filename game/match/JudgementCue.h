#pragma once
// Every judgement of match play, seen as well as heard (a phone may be
// muted): the thing the player used nods for a right choice and shakes its
// head for a wrong one, and the part of the hint it was judged against
// gets a tick, or a soft red glow.
//
// Which part of the hint a choice answers is scene content: a choice made
// with an object under one of the lists below answers that part. The hand
// and the shape are shown on the whole hand of the hint; polish, pattern
// and sticker on the open nail of the single-nail view.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class JudgementCue : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> tick;  // shown over a part judged right
    lq::Ref<lq::Object> miss;  // shown over a part judged wrong
    std::vector<lq::Ref<lq::Object>> hand_choices, shape_choices, polish_choices, pattern_choices,
        sticker_choices;

    // Nods or shakes `used` and marks the hint part it answers.
    void answer(bool right, lq::Object* used);

    static constexpr float kMarkSeconds = 0.9f;

  private:
    void nod_or_shake(lq::Object& used, bool right);
    lq::Object* hint_part_for(const lq::Object& used);
    void mark(lq::Object& part, bool right);
    lq::Vec3 rest_scale(lq::Object& o);

    // Things keep the scale they rest at, so a nod never compounds.
    std::vector<std::pair<lq::Ref<lq::Object>, lq::Vec3>> rest_scales_;
    int marks_ = 0;
};
