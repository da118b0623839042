/*
 * Builds a rewarded video's overlay as one object tree under a new root in the running scene, and
 * plays it. The pictures, texts and buttons are made first, and a behaviour on the root gets
 * pointers to those that change. Each update then adds the frame's time and sets what is shown
 * from the time played so far. Reaching the end, closing and destruction all go through one
 * report, which lets just the first result out.
 */
#include "engine/platform/house_video.h"

#include <cmath>
#include <memory>

#include "engine/assets/asset_library.h"
#include "engine/input/back_key.h"
#include "engine/platform/house_ads.h"
#include "engine/runtime/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/string_table.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace lq {
namespace {

constexpr float kProgressWidth = 760;
// After the reward the overlay stays a moment to say so.
constexpr double kLinger = 1.2;
// The close button comes a moment after the video starts, as rewarded videos
// do, and away from the corner the video button sits in, so the second tap
// of a double tap on that button cannot skip the video it opened.
constexpr double kCloseAfter = 1.5;
constexpr Vec2 kClosePlace{-585, 306};

const Color kPlum{0.42f, 0.12f, 0.31f, 1};

// The pointers lead to children of the object this is attached to, so it does not own them. video,
// done and slides must be set before the first refresh.
class HouseVideoOverlay final : public Behaviour {
  public:
    HouseVideo video;
    std::function<void(bool)> done;
    Text* countdown = nullptr;
    Text* seconds = nullptr;
    Text* caption = nullptr;
    Object* progress = nullptr;
    Object* close_button = nullptr;
    std::vector<Object*> slides;

    void update() override {
        elapsed_ += engine().clock.dt();
        refresh();
    }

    // What the overlay shows at the time played so far.
    void refresh() {
        double remaining = video.seconds - elapsed_;
        // Comes before the texts so that they change to the reward in the same frame. The flag
        // keeps the lingering frames from entering here again.
        if (remaining <= 0 && !rewarded_) {
            rewarded_ = true;
            report(true);
        }
        if (countdown)
            countdown->text = rewarded_ ? tr(engine(), {"ads.video.rewarded", "Reward earned!"})
                                        : tr(engine(), {"ads.video.reward_in", "Reward in"});
        // Whole seconds, rounded up: 9.2 left shows 10. The small subtraction keeps a rounding
        // error from showing a second too many, so 9.0000001 shows 9.
        if (seconds)
            seconds->text =
                std::to_string(static_cast<int>(std::ceil(std::fmax(0.0, remaining) - 1e-6)));
        show_slide();
        if (progress) {
            float part = static_cast<float>(std::fmin(1.0, elapsed_ / video.seconds));
            progress->transform().set_local_scale({part, 1, 1});
        }
        if (close_button && elapsed_ >= kCloseAfter) close_button->set_active(true);
        // A video of 10 seconds goes at 11.2; the false that close reports then is ignored.
        if (rewarded_ && remaining <= -kLinger) close();
    }

    // The close button and the back key: early, it skips the video.
    void close() {
        report(false);
        engine().destroy(object());
    }

    // Covers the overlay going with its screen; after an earlier report it does nothing.
    void on_destroy() override { report(false); }

  private:
    void report(bool watched) {
        if (reported_) return;
        // Set before the call, so that a done which ends up destroying this overlay cannot report
        // a second time.
        reported_ = true;
        if (done) done(watched);
    }
    void show_slide() {
        if (slides.empty()) return;
        // Slides share the length equally: four in 10 seconds get 2.5 each, so at 6 seconds index
        // 2 shows. While the overlay lingers the index would be 4, and is held at the last
        // slide's.
        double each = video.seconds / static_cast<double>(slides.size());
        auto shown = static_cast<std::size_t>(std::fmax(0.0, elapsed_ / each));
        if (shown >= slides.size()) shown = slides.size() - 1;
        for (std::size_t i = 0; i < slides.size(); ++i) slides[i]->set_active(i == shown);
        if (caption) {
            const HouseSlide& slide = video.slides[shown];
            caption->text = tr(engine(), {slide.key.c_str(), slide.caption.c_str()});
        }
    }

    double elapsed_ = 0;
    bool rewarded_ = false;
    bool reported_ = false;
};

Object& child(Object& parent, const std::string& name, Vec2 at) {
    Object& o = parent.add_child(std::make_unique<Object>(name));
    o.transform().set_local_position({at.x, at.y, 0});
    return o;
}

UiImage& image(Object& o, const Sprite* sprite, Vec2 size, Color tint) {
    auto& i = o.add<UiImage>();
    i.sprite = sprite;
    i.size = size;
    i.tint = tint;
    return i;
}

Text& text(Object& o, const std::string& words, float font_size, Vec2 box) {
    auto& t = o.add<Text>();
    t.text = words;
    t.font_size = font_size;
    t.box = box;
    t.tint = {1, 1, 1, 1};
    t.outline = 3;
    t.outline_color = kPlum;
    return t;
}

}  // namespace

void play_house_video(Engine& engine, AssetLibrary& assets, const HouseVideo& video,
                      const HouseVideoArt& art, const std::string& network,
                      std::function<void(bool watched)> done) {
    Scene* scene = engine.scene();
    if (!scene) {
        // Here done runs before this function returns, so the caller's state must be ready for it.
        if (done) done(false);
        return;
    }
    auto sprite = [&](const std::string& name) {
        return name.empty() ? nullptr : assets.sprite(name);
    };
    // A root made last is drawn over everything and takes every press.
    Object* root = &scene->create("Rewarded_Video");
    root->add<Canvas>();
    image(child(*root, "Video_Dim", {0, 0}), nullptr, {2400, 1400}, {0.08f, 0.02f, 0.06f, 1});
    if (const Sprite* backdrop = sprite(art.backdrop))
        image(child(*root, "Video_Backdrop", {0, 0}), backdrop, {1280, 720}, {1, 1, 1, 1})
            .into_bars = true;
    auto overlay = std::make_unique<HouseVideoOverlay>();
    for (std::size_t s = 0; s < video.slides.size(); ++s) {
        Object& slide = child(*root, "Video_Slide" + std::to_string(s), {0, 10});
        for (const HouseSlide::Picture& p : video.slides[s].pictures) {
            Object& o = child(slide, p.sprite, p.position);
            o.transform().set_local_rotation({0, 0, p.rotation});
            image(o, sprite(p.sprite), p.size, p.color).raycast_target = false;
        }
        // One entry for each of the video's slides, in the same order: show_slide uses one index
        // for both.
        overlay->slides.push_back(&slide);
    }
    overlay->caption = &text(child(*root, "Video_Caption", {0, -232}), "", 40, {900, 70});
    text(child(*root, "Video_Title", {0, 250}),
         tr(engine, {(video.key + ".title").c_str(), video.title.c_str()}), 50, {900, 80});
    text(child(*root, "Video_Network", {-380, 318}),
         tr(engine, {"ads.label", "Ad \u00b7 {network}"}, {{"network", network}}), 26, {320, 44});
    // The words lead up to the ring, which alone counts the seconds.
    overlay->countdown = &text(child(*root, "Video_Countdown", {290, 312}), "", 30, {260, 50});
    overlay->countdown->align = TextAlign::Right;
    Object& ring = child(*root, "Video_Timer", {470, 306});
    if (const Sprite* track = sprite(art.countdown_track))
        image(ring, track, {93, 93}, {1, 1, 1, 1});
    if (const Sprite* bright = sprite(art.countdown_ring))
        image(child(ring, "Ring", {0, 0}), bright, {93, 93}, {1, 1, 1, 1});
    overlay->seconds = &text(child(ring, "Seconds", {0, 2}), "", 36, {80, 60});
    Object& bar = child(*root, "Video_Progress", {0, -300});
    // 4 units larger than the fill on each side, which leaves a border.
    image(bar, nullptr, {kProgressWidth + 8, 16}, kPlum);
    Object& fill = child(bar, "Fill", {-kProgressWidth / 2, 0});
    // Placed at the bar's left end with the pivot on its own left edge, so that scaling makes it
    // grow to the right: a part of 0.25 covers -380 to -190.
    image(fill, nullptr, {kProgressWidth, 8}, {1, 0.37f, 0.64f, 1}).pivot = {0, 0.5f};
    overlay->progress = &fill;

    Object& close = child(*root, "Video_Close", kClosePlace);
    close.set_active(false);
    overlay->close_button = &close;
    image(close, sprite(art.close), {73, 73}, {1, 1, 1, 1});
    auto& button = close.add<Button>();
    auto& back = root->add<BackKey>();

    // A copy, so the overlay can play on if the caller's catalogue is replaced.
    overlay->video = video;
    overlay->done = std::move(done);
    HouseVideoOverlay* player = &static_cast<HouseVideoOverlay&>(root->attach(std::move(overlay)));
    Ref<Component> ref(player);
    // A press can come when the overlay is gone or already marked destroyed; the reference and the
    // test make it do nothing then.
    auto close_video = [ref] {
        if (auto* p = static_cast<HouseVideoOverlay*>(ref.get()); p && !p->destroyed()) p->close();
    };
    button.on_click.push_back(Binding{"RewardedVideo.close", close_video});
    back.on_back.push_back(Binding{"RewardedVideo.close", close_video});
    // Shows time 0 at once: without this the texts would be empty and all slides active until the
    // first update. It needs the video and done set above.
    player->refresh();
}

}  // namespace lq
