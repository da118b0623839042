/*
 * Applies one row of the spa tool table to the object it sits on: awake finds the row by the
 * object's name and resolves its targets, and the drag notifications do the rest. Each moved call
 * checks the targets in turn, works those touched and unfinished, and rewards those touched and
 * finished. Progress lives in the worked objects (scale, picture, alpha) and in Hand_Spa_Script's
 * pimple counters, not here. An object with no row can still be dragged and goes back on release,
 * but works nothing.
 */
#include "game/spa/Hand_Spa_Drag.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"
#include "game/spa/Hand_Spa_Script.h"
#include "game/spa/SpaParts.h"
#include "game/spa/SpaTools.h"

namespace {
// Added to x and y on each working call: a mark starting at scale 0 takes about 100 calls to reach
// 1.
constexpr float kGrowth = 0.01f;
// Alpha taken off on each working call: a fully opaque mark takes about 50.
constexpr float kWipe = 0.02f;
constexpr const char* kWorkingEnd = "Working_End";
}  // namespace

void Hand_Spa_Drag::awake() {
    const SceneLookup scene(*this);
    tool_ = find_spa_tool(object().name());
    if (!tool_) {
        scene.log("\"" + object().path() + "\" is not a spa tool");
        return;
    }
    script_ = scene.only<Hand_Spa_Script>();
    working_end_ = lq::Ref<lq::Object>(object().find_child(kWorkingEnd));

    auto find = [&scene](std::string_view name) { return lq::Ref<lq::Object>(scene.find(name)); };
    blinker_ = find(tool_->blinker);
    if (!tool_->shadow.empty()) shadow_ = find(tool_->shadow);
    working_sound_ = find(tool_->working_sound);
    down_sound_ = find("Down_Sound");
    up_sound_ = find("Up_Sound");
    // Keeps a repeated awake from listing every target twice.
    targets_.clear();
    for (const SpaTarget& row : tool_->targets)
        targets_.push_back(
            {&row, find(row.hit_area), find(row.worked), find(row.arrow), find(row.reward)});
}

void Hand_Spa_Drag::picked_up(const lq::PointerEvent&) {
    spa::play_sound(down_sound_.get());
    if (!tool_) return;
    spa::stop_particles(blinker_.get());
    spa::show(shadow_.get(), false);
    // Finished targets are passed too, which turns their arrows off.
    for (const Target& target : targets_) spa::show(target.arrow.get(), unfinished(target));
    spa::set_sorting_order(&object(), kHeldToolOrder);
    if (tool_->tilts_when_held) object().transform().set_rotation({0, 0, kHeldTubeAngle});
}

lq::Vec2 Hand_Spa_Drag::working_point(lq::Vec3 tool_at) const {
    if (const lq::Object* end = working_end_.get()) return end->transform().position().xy();
    return tool_at.xy();
}

// Takes the larger axis without its sign, so a mirrored tool keeps a positive radius: a table
// reach of 0.5 at scale (-2, 1) gives 1. Needs tool_, which moved has checked.
float Hand_Spa_Drag::reach() const {
    lq::Vec3 s = object().transform().lossy_scale();
    return tool_->reach * std::max(std::fabs(s.x), std::fabs(s.y));
}

void Hand_Spa_Drag::moved(const lq::PointerEvent&, lq::Vec3 p) {
    if (!tool_) return;
    // The tool already stands at p, so its working end has moved with it.
    const lq::Vec2 at = working_point(p);
    const float radius = reach();
    for (Target& target : targets_) {
        lq::Object* area = target.hit_area.get();
        auto* bounds = area ? area->get<lq::SpriteRenderer>() : nullptr;
        // work dereferences the worked object unchecked, so a target without one must be skipped
        // here.
        if (!bounds || !target.worked) continue;
        // The part of the tool that does the work must touch the mark.
        bool over = reaches(bounds->world_bounds(), at, radius);
        // Read before working, so the call that completes a mark still counts as work; the reward
        // comes with the next call that touches it.
        bool to_do = unfinished(target);
        if (over && to_do) {
            spa::show(target.arrow.get(), false);
            work(target);
            spa::keep_sound_playing(working_sound_.get());
        } else if (over) {
            // The row holds a member pointer to one of this object's helper flags, which is how
            // the shared table marks a reward per tool.
            bool& rewarded = this->*target.row->rewarded;
            if (rewarded) continue;
            rewarded = true;
            spa::play_particles(target.reward.get());
            spa::stop_sound(working_sound_.get());
            if (Hand_Spa_Script* script = script_.get()) script->win_sound();
        } else if (to_do) {
            // The tool has left a mark half done, so its arrow returns.
            spa::show(target.arrow.get(), true);
        }
    }
}

void Hand_Spa_Drag::dropped(const lq::PointerEvent&) {
    spa::play_sound(up_sound_.get());
    lq::Transform& t = object().transform();
    t.set_position(pos);
    if (!tool_) return;
    spa::play_particles(blinker_.get());
    if (tool_->shadow_back_on_release) spa::show(shadow_.get(), true);
    for (const Target& target : targets_) spa::show(target.arrow.get(), false);
    spa::set_sorting_order(&object(), tool_->resting_order);
    spa::stop_sound(working_sound_.get());
    if (tool_->tilts_when_held) t.set_rotation({0, 0, 0});
}

// Judges by what the worked object looks like now. Growth ends as soon as either axis reaches 1:
// from (0.5, 0.3) it stops near (1, 0.8). A target without a worked object, or a fade without a
// renderer, counts as finished.
bool Hand_Spa_Drag::unfinished(const Target& target) const {
    const lq::Object* worked = target.worked.get();
    if (!worked) return false;
    switch (tool_->work) {
        case SpaWork::Grow: {
            lq::Vec3 s = worked->transform().local_scale();
            return s.x < 1 && s.y < 1;
        }
        case SpaWork::PictureStep:
            return spa::shown_picture(worked) != kRemovedPimple;
        case SpaWork::Fade: {
            auto* renderer = worked->get<lq::SpriteRenderer>();
            return renderer && renderer->color().a > 0;
        }
    }
    return false;
}

void Hand_Spa_Drag::work(Target& target) {
    lq::Object& worked = *target.worked.get();
    switch (tool_->work) {
        case SpaWork::Grow: {
            lq::Vec3 s = worked.transform().local_scale();
            worked.transform().set_local_scale({s.x + kGrowth, s.y + kGrowth, s.z});
            break;
        }
        case SpaWork::PictureStep:
            step_picture(target);
            break;
        case SpaWork::Fade:
            // The colour is reset to white, so a tint is not kept. The last step may ask for an
            // alpha below 0, which the "> 0" test in unfinished also takes as done.
            if (auto* renderer = worked.get<lq::SpriteRenderer>())
                renderer->set_color({1, 1, 1, renderer->color().a - kWipe});
            break;
    }
}

// The counter belongs to the script and is reached through the row's member pointer. It is raised
// before the picture is read, so with six pictures the calls show entries 1 to 5, and at count 5
// the test 5 + 1 >= 6 stops it. An empty list stops at once.
void Hand_Spa_Drag::step_picture(Target& target) {
    Hand_Spa_Script* script = script_.get();
    auto* renderer = target.worked->get<lq::SpriteRenderer>();
    if (!script || !renderer || !target.row->pictures_shown) return;
    int& count = script->*target.row->pictures_shown;
    // Out of pictures: the pimple keeps the one it shows.
    if (count + 1 >= static_cast<int>(script->pimple_sprite.size())) return;
    ++count;
    renderer->sprite = script->pimple_sprite[static_cast<std::size_t>(count)];
    spa::keep_sound_playing(working_sound_.get());
}

// The first three fields come from lq::DragBehaviour; the others are the reward flags.
LQ_REGISTER(Hand_Spa_Drag) {
    r.field("screenPoint", &Hand_Spa_Drag::screenPoint)
        .field("offset", &Hand_Spa_Drag::offset)
        .field("pos", &Hand_Spa_Drag::pos)
        .field("dust1_helper", &Hand_Spa_Drag::dust1_helper)
        .field("dust2_helper", &Hand_Spa_Drag::dust2_helper)
        .field("injury1_helper", &Hand_Spa_Drag::injury1_helper)
        .field("injury2_helper", &Hand_Spa_Drag::injury2_helper)
        .field("pimple1_helper", &Hand_Spa_Drag::pimple1_helper)
        .field("pimple2_helper", &Hand_Spa_Drag::pimple2_helper)
        .field("thumb_helper", &Hand_Spa_Drag::thumb_helper)
        .field("finger1_helper", &Hand_Spa_Drag::finger1_helper)
        .field("finger2_helper", &Hand_Spa_Drag::finger2_helper)
        .field("finger3_helper", &Hand_Spa_Drag::finger3_helper)
        .field("finger4_helper", &Hand_Spa_Drag::finger4_helper);
}
