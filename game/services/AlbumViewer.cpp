/*
 * Shows one picture of an AlbumOverlay at a time and lets the player swipe, delete, copy, download
 * or share it. show sets album_ and index_, which swipes and buttons then use, so it has to run
 * before any of them has an effect. The list belongs to the overlay: a file that is damaged or
 * deleted is removed through forget, after which index_ may name another picture or none. Results
 * of the buttons appear through say as a short note.
 */
#include "game/services/AlbumViewer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/platform/album_listing.h"
#include "engine/platform/browser.h"
#include "engine/platform/photo_album.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/services/AlbumOverlay.h"
#include "game/services/PictureTexture.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"

namespace {
// A press that moves this far is a swipe, and no button under it clicks.
constexpr float kSlop = 20;
constexpr double kNoteSeconds = 1.8;
}  // namespace

void AlbumViewer::on_enable() {
    engine().router.listen(this);
}

void AlbumViewer::on_disable() {
    engine().router.stop_listening(this);
    // A press under way when the viewer hides must not finish as a swipe after it returns.
    pressed_ = false;
}

void AlbumViewer::show(AlbumOverlay& album, std::size_t index) {
    album_ = &album;
    const SceneLookup scene(*this);
    // The index stays put after forget because the next picture slides into its place. If picture
    // 2 of 0 to 4 is damaged, the former 3 is tried next as number 2. The loop ends at the first
    // readable picture or when the list has shrunk to the index.
    while (index < album.pictures().size()) {
        const std::string path = album.pictures()[index].path;
        lq::Image image;
        if (read_png(path, image)) {
            // The old picture is let go only once its replacement has been decoded.
            drop_photo();
            full_ = picture_texture(image, "album picture " + path);
            break;
        }
        engine().log.line("album: " + path + " is damaged (it cannot be decoded); skipped");
        album.forget(index);
    }
    // Nothing readable from this place on, so the viewer closes even when earlier pictures remain.
    // If it was not up yet, close does nothing and the grid simply stays.
    if (index >= album.pictures().size()) {
        close();
        return;
    }
    index_ = index;
    object().set_active(true);
    offer_sharing();
    if (lq::Object* question = confirm.get()) question->set_active(false);
    if (auto* image = scene.component<lq::RawImage>(photo.get(), "RawImage")) {
        // The smaller ratio makes both sides fit with the shape kept. A 2000 by 1000 picture in an
        // 800 by 600 frame gives min(0.4, 0.6) = 0.4, so 800 by 400. Pictures smaller than the
        // frame are enlarged the same way.
        const float fit = std::min(frame.x / static_cast<float>(full_->width),
                                   frame.y / static_cast<float>(full_->height));
        image->texture = full_.get();
        image->size = {full_->width * fit, full_->height * fit};
    }
    if (auto* text = scene.component<lq::Text>(counter.get(), "Text"))
        text->text = std::to_string(index + 1) + " / " + std::to_string(album.pictures().size());
}

void AlbumViewer::offer_sharing() {
    auto* album = engine().service<lq::PhotoAlbum>();
    // Asked anew for each picture shown, so the buttons follow what the album offers at that
    // moment.
    const lq::PhotoAlbum::Sharing offered = album ? album->sharing() : lq::PhotoAlbum::Sharing{};
    const std::pair<lq::Ref<lq::Object>*, bool> buttons[] = {
        {&show_folder_button, offered.show_folder},
        {&copy_button, offered.copy},
        {&download_button, offered.download},
        {&share_button, offered.share}};
    for (const auto& [button, shown] : buttons)
        if (lq::Object* o = button->get()) o->set_active(shown);
}

void AlbumViewer::drop_photo() {
    // The image holds a plain pointer into full_, so it is cleared before the texture is released.
    if (auto* image = photo.get() ? photo->get<lq::RawImage>() : nullptr) image->texture = nullptr;
    full_.reset();
}

void AlbumViewer::close() {
    // Closing twice plays no second sound.
    if (!object().active_self()) return;
    play_button_sound(SceneLookup(*this));
    drop_photo();
    object().set_active(false);
}

bool AlbumViewer::confirming() const {
    const lq::Object* question = confirm.get();
    return question && question->active_self();
}

lq::Vec2 AlbumViewer::local(const lq::PointerEvent& e) const {
    // Measures in the viewer's own units, so kSlop and swipe mean the same distance at any screen
    // scale.
    return object().transform().world_matrix().inverse().apply(e.world.xy());
}

void AlbumViewer::pointer_down(const lq::PointerEvent& e) {
    // While the delete question is up no press is followed, so a swipe cannot change the picture
    // being asked about.
    pressed_ = !confirming();
    moved_ = false;
    press_at_ = local(e);
}

void AlbumViewer::pointer_held(const lq::PointerEvent& e) {
    // moved_ makes the cancelling below happen once per press, even if the finger wanders back.
    if (!pressed_ || moved_) return;
    if ((local(e) - press_at_).length() <= kSlop) return;
    moved_ = true;
    if (auto* events = engine().service<lq::EventSystem>()) events->cancel_press(e);
}

void AlbumViewer::pointer_up(const lq::PointerEvent& e) {
    if (!pressed_) return;
    pressed_ = false;
    const lq::Vec2 moved = local(e) - press_at_;
    // A swipe must be long enough and at least twice as wide as it is tall. A move of 100 across
    // and 60 up fails, since 100 is less than 120; with 40 up it passes this test.
    if (std::fabs(moved.x) < swipe || std::fabs(moved.x) < 2 * std::fabs(moved.y)) return;
    // Dragging left brings the next picture, dragging right the one before.
    turn(moved.x < 0 ? 1 : -1);
}

void AlbumViewer::turn(int step) {
    if (!album_) return;
    // Signed, so that stepping back from index 0 gives -1 and is refused, where an unsigned index
    // would wrap to a huge one.
    const long next = static_cast<long>(index_) + step;
    if (next < 0 || next >= static_cast<long>(album_->pictures().size())) return;
    play_button_sound(SceneLookup(*this));
    // show skips damaged pictures forward even on a step back: going from 3 to a damaged 2 removes
    // it and shows the former 3 again, now as 2.
    show(*album_, static_cast<std::size_t>(next));
}

void AlbumViewer::ask_delete() {
    if (lq::Object* question = confirm.get()) {
        play_button_sound(SceneLookup(*this));
        question->set_active(true);
    }
}

void AlbumViewer::keep() {
    if (!confirming()) return;
    play_button_sound(SceneLookup(*this));
    confirm->set_active(false);
}

void AlbumViewer::delete_picture() {
    const SceneLookup scene(*this);
    if (!album_ || index_ >= album_->pictures().size()) return;
    play_button_sound(scene);
    if (lq::Object* question = confirm.get()) question->set_active(false);
    std::string why;
    auto* album = engine().service<lq::PhotoAlbum>();
    // The file goes first and the grid's entry only after that succeeded, so a failed delete
    // leaves the picture on show.
    if (!album || !album->delete_picture(album_->pictures()[index_], why)) {
        if (!album) why = "this run has no photo album";
        scene.log(why);
        say({"album.delete_failed", "Could not delete the picture"});
        return;
    }
    // Logged before forget, which erases the entry that holds the path.
    scene.log("deleted " + album_->pictures()[index_].path);
    album_->forget(index_);
    // Checked before the size is reduced by 1 below, which would wrap around on an empty list.
    if (album_->pictures().empty()) {
        close();
        return;
    }
    // index_ now names the picture that followed. After deleting the last of five, min(4, 3) steps
    // back to index 3.
    show(*album_, std::min(index_, album_->pictures().size() - 1));
}

void AlbumViewer::show_in_folder() {
    const SceneLookup scene(*this);
    if (!album_ || index_ >= album_->pictures().size()) return;
    play_button_sound(scene);
    // Takes the failure as a code instead of an exception; it is tested below together with the
    // browser.
    std::error_code ec;
    const auto folder =
        std::filesystem::absolute(album_->pictures()[index_].path, ec).parent_path().string();
    auto* browser = engine().service<lq::Browser>();
    if (ec || !browser || !browser->open(lq::file_url(folder))) {
        scene.log("cannot show the folder " + folder);
        say({"album.folder_failed", "Could not open the folder"});
        return;
    }
    scene.log("showed the folder " + folder);
    say({"album.folder_opened", "Folder opened"});
}

void AlbumViewer::copy_picture() {
    const SceneLookup scene(*this);
    if (!album_ || index_ >= album_->pictures().size()) return;
    play_button_sound(scene);
    const std::string& path = album_->pictures()[index_].path;
    auto* album = engine().service<lq::PhotoAlbum>();
    if (!album || !album->copy_to_clipboard(path)) {
        scene.log("cannot copy " + path + " to the clipboard");
        say({"album.copy_failed", "Could not copy the picture"});
        return;
    }
    scene.log("copied " + path + " to the clipboard");
    say({"album.copied", "Picture's place copied"});
}

void AlbumViewer::download_picture() {
    const SceneLookup scene(*this);
    if (!album_ || index_ >= album_->pictures().size()) return;
    play_button_sound(scene);
    const std::string& path = album_->pictures()[index_].path;
    auto* album = engine().service<lq::PhotoAlbum>();
    // Stands for the case without an album, where download is never called to give its own reason.
    std::string why = "this run has no photo album";
    if (!album || !album->download(path, why)) {
        scene.log("cannot download " + path + ": " + why);
        say({"album.download_failed", "Could not download the picture"});
        return;
    }
    scene.log("downloaded " + path);
    say({"album.downloaded", "Saved to your downloads"});
}

void AlbumViewer::share_picture() {
    const SceneLookup scene(*this);
    // A second tap while the sheet opens would be refused by the browser
    // and say the share failed.
    if (!album_ || index_ >= album_->pictures().size() || sheet_open_) return;
    play_button_sound(scene);
    // A copy, because the answer may come after the list has changed.
    const std::string path = album_->pictures()[index_].path;
    auto* album = engine().service<lq::PhotoAlbum>();
    // The sheet may close after this screen has: the answer then finds
    // no viewer and is only logged.
    lq::Ref<lq::Object> self(&object());
    // Captured on its own so that the answer can log without touching this, which may be gone by
    // then.
    lq::Log& log = engine().log;
    auto answer = [self, path, &log](lq::PhotoAlbum::Shared outcome, const std::string& message) {
        log.line("album: " + path + ": " + message);
        auto* viewer = self.get() ? self->get<AlbumViewer>() : nullptr;
        if (!viewer) return;
        viewer->sheet_open_ = false;
        // Only a failure is told to the player; other outcomes just reach the log.
        if (outcome == lq::PhotoAlbum::Shared::failed)
            viewer->say({"album.share_failed", "Could not share the picture"});
    };
    // Stays true from an accepted share until the answer clears it, and further taps are turned
    // away meanwhile.
    sheet_open_ = album && album->share(path, answer);
    if (!sheet_open_) {
        scene.log("cannot share " + path);
        say({"album.share_failed", "Could not share the picture"});
    }
}

void AlbumViewer::say(const lq::Wording& what) {
    auto* text = note.get() ? note->get<lq::Text>() : nullptr;
    if (!text) return;
    text->say(what);
    note->set_active(true);
    // The earlier note's timer would cut the new note short. 0 means that none is running.
    if (said_) stop_sequence(said_);
    said_ = run(lq::Sequence{}.wait(kNoteSeconds).then([this] {
        // Reset here so that the next say does not try to stop a sequence that has already ended.
        said_ = 0;
        if (lq::Object* line = note.get()) line->set_active(false);
    }));
}

// show is not among the ops: it needs an album and an index, which AlbumOverlay::open_tile passes
// from code.
LQ_REGISTER(AlbumViewer) {
    r.field("photo", &AlbumViewer::photo)
        .field("counter", &AlbumViewer::counter)
        .field("note", &AlbumViewer::note)
        .field("confirm", &AlbumViewer::confirm)
        .field("show_folder_button", &AlbumViewer::show_folder_button)
        .field("copy_button", &AlbumViewer::copy_button)
        .field("download_button", &AlbumViewer::download_button)
        .field("share_button", &AlbumViewer::share_button)
        .field("frame", &AlbumViewer::frame)
        .field("swipe", &AlbumViewer::swipe)
        .op("close", &AlbumViewer::close)
        .op("ask_delete", &AlbumViewer::ask_delete)
        .op("delete_picture", &AlbumViewer::delete_picture)
        .op("keep", &AlbumViewer::keep)
        .op("show_in_folder", &AlbumViewer::show_in_folder)
        .op("copy_picture", &AlbumViewer::copy_picture)
        .op("download_picture", &AlbumViewer::download_picture)
        .op("share_picture", &AlbumViewer::share_picture);
}
