/*
 * Builds each nail's undo history by watching the rig every frame and by being told of finished
 * strokes. update settles or compares the open nail's look, commit turns a difference into a step,
 * and push files it and drops what exceeds the limit. undo walks back from the newest step,
 * handing strokes to the polish surface and restoring looks and shapes through the rig. The
 * settled look and the remembered shape must follow every change made here, or the next frame
 * would record an undo as a new step.
 */
#include "game/studio/DesignHistory.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/studio/RenderTexturePainter.h"

LQ_REGISTER(DesignHistory) {}

NailRig* DesignHistory::rig() {
    return object().get<NailRig>();
}

// The panel has to be active as well, because child_no2 alone does not show that a nail is open.
int DesignHistory::shown_nail(NailRig& rig) const {
    lq::Object* panel = rig.main_panel.get();
    const bool open = panel && panel->active_self();
    return open && rig.child_no2 >= 0 && rig.child_no2 < rig::kNails ? rig.child_no2 : -1;
}

int DesignHistory::open_nail() {
    NailRig* r = rig();
    return r && !engine().router.holding() ? shown_nail(*r) : -1;
}

void DesignHistory::update() {
    NailRig* r = rig();
    if (!r) return;
    watch_shape(*r);
    const int shown = shown_nail(*r);
    // On a newly shown nail, or while the router is holding, the current look becomes the baseline
    // and no step is made.
    if (shown != watched_ || engine().router.holding()) {
        watched_ = shown;
        if (shown >= 0) settled_ = NailLook::of(*r, shown);
        return;
    }
    if (shown >= 0 && !engine().pointer.held()) commit(*r);
}

void DesignHistory::watch_shape(NailRig& r) {
    const int shape = r.shown_shape();
    // A picture outside the shape tables could not be shown again: no step.
    if (shape_seen_ && shape != shape_ && shape_ >= 0) {
        // shape_ and next_shape_ still hold the previous frame's values, which is the state an
        // undo has to bring back. All five copies share one id so they can be removed together.
        Step step;
        step.kind = Kind::Shape;
        step.shape = shape_;
        step.next_shape = next_shape_;
        step.id = next_id_++;
        for (int i = 0; i < rig::kNails; ++i) push(r, i, step);
    }
    shape_seen_ = true;
    shape_ = shape;
    next_shape_ = r.nail;
}

void DesignHistory::commit(NailRig& r) {
    if (watched_ < 0) return;
    const NailLook now = NailLook::of(r, watched_);
    if (!now.same_as(settled_)) {
        Step step;
        step.before = settled_;
        step.after = now;
        push(r, watched_, step);
    }
    settled_ = now;
}

void DesignHistory::push(NailRig& r, int nail, const Step& step) {
    auto& steps = nails_[static_cast<std::size_t>(nail)];
    steps.push_back(step);
    if (steps.size() <= kSteps) return;
    // A copy, because pop_front destroys the element and its kind and id are needed afterwards.
    const Step oldest = steps.front();
    steps.pop_front();
    if (oldest.kind == Kind::Shape) forget_shape_step(oldest.id);
    if (oldest.kind != Kind::Stroke) return;
    // The surface keeps as many strokes as this history still lists. If a stroke drops out and 12
    // remain among the 30 steps, the surface is cut to its newest 12.
    std::size_t strokes = 0;
    for (const Step& s : steps) strokes += s.kind == Kind::Stroke;
    if (RenderTexturePainter* surface = polish_surface(r, nail)) surface->keep_strokes(strokes);
}

void DesignHistory::stroke_kept(RenderTexturePainter& surface) {
    NailRig* r = rig();
    if (!r) return;
    for (int i = 0; i < rig::kNails; ++i) {
        if (polish_surface(*r, i) != &surface) continue;
        // A change made just before, not yet settled, came first.
        if (i == watched_) commit(*r);
        Step step;
        step.kind = Kind::Stroke;
        push(*r, i, step);
        return;
    }
}

bool DesignHistory::can_undo() {
    NailRig* r = rig();
    const int i = open_nail();
    if (!r || i < 0) return false;
    RenderTexturePainter* surface = polish_surface(*r, i);
    // An open stroke or a look not yet committed counts too, since undo turns both into steps
    // before it takes one back.
    return !nails_[static_cast<std::size_t>(i)].empty() ||
           (surface && surface->undo_steps().open()) ||
           (i == watched_ && !NailLook::of(*r, i).same_as(settled_));
}

void DesignHistory::undo() {
    NailRig* r = rig();
    const int i = open_nail();
    if (!r || i < 0) return;
    if (RenderTexturePainter* surface = polish_surface(*r, i); surface && surface->drawing())
        surface->EndDraw();
    // Committed after the running stroke has ended and before the newest step is read, so a
    // pending look change is not passed over.
    if (i == watched_) commit(*r);
    auto& steps = nails_[static_cast<std::size_t>(i)];
    // Steps with nothing left to take back are dropped until one works. With a look followed by
    // two strokes and a surface holding no steps, both strokes go and the look is taken back.
    while (!steps.empty()) {
        const Step step = steps.back();
        steps.pop_back();
        if (take_back_step(*r, i, step)) break;
    }
    watched_ = i;
    settled_ = NailLook::of(*r, i);
}

bool DesignHistory::take_back_step(NailRig& r, int i, const Step& step) {
    switch (step.kind) {
        case Kind::Stroke: {
            // A canvas cleared since keeps none of its strokes.
            RenderTexturePainter* surface = polish_surface(r, i);
            if (!surface || surface->undo_steps().steps() == 0) return false;
            surface->Undo();
            return true;
        }
        case Kind::Look:
            take_back(r, i, step.before, step.after);
            return true;
        case Kind::Shape:
            r.show_shape(step.shape);
            r.nail = step.next_shape;
            // Updated along with the rig so that watch_shape sees no difference on the next frame.
            shape_ = step.shape;
            next_shape_ = step.next_shape;
            forget_shape_step(step.id);
            return true;
    }
    return false;
}

void DesignHistory::forget_shape_step(long id) {
    for (auto& steps : nails_)
        std::erase_if(steps, [id](const Step& s) { return s.kind == Kind::Shape && s.id == id; });
}

std::size_t DesignHistory::steps(int nail) const {
    return nail >= 0 && nail < rig::kNails ? nails_[static_cast<std::size_t>(nail)].size() : 0;
}

// Without a rig only the step records are counted, as the surfaces are reached through it.
std::size_t DesignHistory::bytes() {
    std::size_t total = 0;
    NailRig* r = rig();
    for (int i = 0; i < rig::kNails; ++i) {
        total += nails_[static_cast<std::size_t>(i)].size() * sizeof(Step);
        if (RenderTexturePainter* surface = r ? polish_surface(*r, i) : nullptr)
            total += surface->undo_steps().bytes();
    }
    return total;
}
