/*
 * Runs the photo press as one timed sequence: hide the buttons, ask the album for a capture,
 * flash, bring the buttons back. The album's answers come separately through two subscriptions
 * held while the component is enabled. The two paths meet in failed_, which an error sets and the
 * sequence reads before giving the shutter feedback.
 */
#include "game/services/AlbumCaptureScreen.h"

#include <memory>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"

namespace {
constexpr float kFlashAlpha = 0.85f;
constexpr float kFlashIn = 0.05f;
constexpr float kFlashOut = 0.3f;
// The picture is read back from the frame in which it was asked for; the
// feedback starts in the frame after it.
constexpr double kAfterTheCapture = 0.01;
// Long enough to read a short line.
constexpr double kSaidSeconds = 1.8;
}  // namespace

void AlbumCaptureScreen::start() {
    snapShot = engine().service<lq::PhotoAlbum>();
    if (!snapShot) SceneLookup(*this).log("this run has no photo album");
}

void AlbumCaptureScreen::on_enable() {
    // A ticket of 0 means not subscribed, so enabling twice does not deliver each message twice.
    if (!success_)
        success_ = lq::PhotoAlbum::on_success().subscribe(
            [this](const std::string& message) { OnSuccess(message); });
    if (!error_)
        error_ = lq::PhotoAlbum::on_error().subscribe(
            [this](const std::string& message) { OnError(message); });
}

void AlbumCaptureScreen::on_disable() {
    lq::PhotoAlbum::on_success().unsubscribe(success_);
    lq::PhotoAlbum::on_error().unsubscribe(error_);
    success_ = error_ = 0;
}

void AlbumCaptureScreen::on_destroy() {
    // The callbacks capture this, so they must be gone before the component is.
    on_disable();
}

void AlbumCaptureScreen::camera1() {
    wait1();
}

void AlbumCaptureScreen::wait1() {
    // No press counts until the buttons are back.
    auto hold = std::make_shared<lq::PointerRouter::Hold>(engine().router);
    // Counted from the press, the buttons go at 0.2 s, the capture is asked for at 0.3 s, the
    // flash starts at 0.31 s and the buttons return at 0.8 s.
    run(lq::Sequence{}
            .wait(0.2)
            .then([this] { show_buttons(false); })
            .wait(0.1)
            .then([this] {
                // Cleared before the capture is asked for, so that an error reported during the
                // call itself still stands at the next step.
                failed_ = false;
                if (snapShot) snapShot->capture_screen();
            })
            .wait(kAfterTheCapture)
            .then([this] {
                if (!failed_) shutter_feedback();
            })
            .wait(0.5 - kAfterTheCapture)
            .then([this, hold]() mutable {
                // The hold is shared with this step, so it outlives wait1 and blocks presses until
                // here.
                show_buttons(true);
                hold.reset();
            }));
}

void AlbumCaptureScreen::show_buttons(bool shown) {
    for (const lq::Ref<lq::Object>& button : buttons)
        if (lq::Object* o = button.get()) o->set_active(shown);
}

void AlbumCaptureScreen::shutter_feedback() {
    play_sound(SceneLookup(*this), "Camera_Sound");
    lq::Object* white = flash.get();
    if (!white) return;
    engine().tweens.add(lq::tween::fade(*white, kFlashAlpha).duration(kFlashIn));
    // Waits out the fade in, then fades away: 0.05 s up and 0.3 s down, over well before the
    // buttons return.
    engine().tweens.add(lq::tween::fade(*white, 0).delay(kFlashIn).duration(kFlashOut));
}

void AlbumCaptureScreen::say(const lq::Wording& what) {
    lq::Object* line = message.get();
    auto* text = line ? line->get<lq::Text>() : nullptr;
    if (!text) return;
    text->say(what);
    line->set_active(true);
    // The previous line's timer would otherwise hide the new one early: a message 1 s after
    // another would vanish after 0.8 s.
    stop_sequence(said_);
    said_ = run(lq::Sequence{}.wait(kSaidSeconds).then([this] {
        if (lq::Object* l = message.get()) l->set_active(false);
    }));
}

void AlbumCaptureScreen::OnSuccess(const std::string& message) {
    log += "\n" + message;
    engine().log.line("Success : " + message);
    say({"capture.saved", "Saved to your album"});
}

void AlbumCaptureScreen::OnError(const std::string& message) {
    log += "\n" + message;
    engine().log.line("Error : " + message);
    failed_ = true;
    say({"capture.failed", "Could not save the photo"});
}

LQ_REGISTER(AlbumCaptureScreen) {
    r.field("buttons", &AlbumCaptureScreen::buttons)
        .field("log", &AlbumCaptureScreen::log)
        .field("flash", &AlbumCaptureScreen::flash)
        .field("message", &AlbumCaptureScreen::message)
        .op("camera1", &AlbumCaptureScreen::camera1);
}
