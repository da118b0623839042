/*
 * Each frame update() takes its state from the DesignHistory behind `history` or, failing that,
 * from the painter of the open nail, and hands show() two flags: whether the button is on screen
 * and whether a step can be taken back. undo() chooses its source in the same order and tests
 * can_undo() again itself, so a call that arrives with nothing to take back changes nothing and
 * plays no sound.
 */
#include "game/studio/UndoButton.h"

#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"
#include "game/studio/DesignHistory.h"
#include "game/studio/GameViewController.h"
#include "game/studio/NailRig.h"
#include "game/studio/RenderTexturePainter.h"

LQ_REGISTER(UndoButton) {
    r.field("hand", &UndoButton::hand)
        .field("history", &UndoButton::history)
        .op("undo", &UndoButton::undo);
}

DesignHistory* UndoButton::design_history() const {
    lq::Object* o = history.get();
    return o ? o->get<DesignHistory>() : nullptr;
}

// Stops at the first nail whose controller is active and enabled, even if that one has no canvas
// or painter. Null therefore covers several cases, and both callers test for it.
RenderTexturePainter* UndoButton::open_nail() {
    lq::Object* nails = hand.get();
    if (!nails) return nullptr;
    for (const auto& nail : nails->children()) {
        lq::Object* holder = nail->child(rig::kPolishHolder);
        auto* controller = holder ? holder->get<GameViewController>() : nullptr;
        if (!controller || !controller->active_and_enabled()) continue;
        lq::Object* surface = controller->painterCanvas.get();
        return surface ? surface->get<RenderTexturePainter>() : nullptr;
    }
    return nullptr;
}

void UndoButton::update() {
    if (DesignHistory* steps = design_history()) {
        show(steps->open_nail() >= 0, steps->can_undo());
        return;
    }
    RenderTexturePainter* painter = open_nail();
    show(painter && !engine().router.holding(), painter && painter->can_undo());
}

// The collider follows `shown` alone, while interactable needs both flags: with no step left the
// button stays visible at alpha 0.35 and keeps its collider, but cannot be pressed.
void UndoButton::show(bool shown, bool can_undo) {
    if (auto* button = object().get<lq::Button>()) button->interactable = shown && can_undo;
    if (auto* collider = object().get<lq::BoxCollider>()) collider->set_enabled(shown);
    lq::Object* face = object().child(0);
    auto* sprite = face ? face->get<lq::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    sprite->set_enabled(shown);
    lq::Color tint = sprite->color();
    tint.a = can_undo ? 1 : kFadedAlpha;
    sprite->set_color(tint);
}

void UndoButton::undo() {
    if (DesignHistory* steps = design_history()) {
        if (!steps->can_undo()) return;
        steps->undo();
        play_button_sound(SceneLookup(*this));
        return;
    }
    RenderTexturePainter* painter = open_nail();
    if (!painter || !painter->can_undo() || engine().router.holding()) return;
    painter->Undo();
    play_button_sound(SceneLookup(*this));
}
