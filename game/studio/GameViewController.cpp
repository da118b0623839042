#include "game/studio/GameViewController.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/RenderTexturePainter.h"

LQ_REGISTER(GameViewController) {
    r.field("painterCanvas", &GameViewController::painterCanvas);
}

RenderTexturePainter* GameViewController::painter() {
    lq::Object* canvas = painterCanvas.get();
    RenderTexturePainter* found = canvas ? canvas->get<RenderTexturePainter>() : nullptr;
    if (!found && !said_no_painter_) {
        said_no_painter_ = true;
        SceneLookup(*this).log("\"" + object().path() + "\": painterCanvas " +
                               (canvas ? "\"" + canvas->path() + "\" has no RenderTexturePainter"
                                       : std::string("is not set")));
    }
    return found;
}

void GameViewController::on_enable() {
    engine().router.listen(this);
}

void GameViewController::pointer_down(const lq::PointerEvent& e) {
    _isMouseDown = true;
    if (RenderTexturePainter* p = painter())
        p->ClickDraw(e, p->penTex, p->brushScale, &p->penMat(), p->renderTexture());
}

void GameViewController::pointer_held(const lq::PointerEvent& e) {
    if (!_isMouseDown) return;
    if (RenderTexturePainter* p = painter()) p->Drawing(e, false);
}

void GameViewController::pointer_up(const lq::PointerEvent& e) {
    if (!_isMouseDown) return;
    // The release's own place ends the stroke: a finger that moved and
    // lifted between two frames paints all the way.
    if (RenderTexturePainter* p = painter()) {
        p->Drawing(e, false);
        p->EndDraw();
    }
    _isMouseDown = false;
}

// Switched off mid-stroke (the player zooms back with the finger down): the
// stroke ends there, so the brush is hidden and the next stroke does not
// join on to this one.
void GameViewController::on_disable() {
    engine().router.stop_listening(this);
    if (!_isMouseDown) return;
    _isMouseDown = false;
    if (RenderTexturePainter* p = painter()) p->EndDraw();
}
