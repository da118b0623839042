/*
 * Fills a popup with one copied tile per saved picture and keeps the tiles matched to the pictures
 * while both come and go. pictures_ and shown_ run in parallel, so an index means the same picture
 * in both, and AlbumViewer uses that index too. open clears and fills; update then collects
 * finished thumbnails, and fills again if the folder was not readable at first. A picture leaves
 * through forget, called here for a failed thumbnail and by the viewer for a damaged or deleted
 * file.
 */
#include "game/services/AlbumOverlay.h"

#include "engine/platform/photo_album.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/services/AlbumViewer.h"
#include "game/services/PictureTexture.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"

namespace {
// A tile's picture is its first child.
constexpr std::size_t kTilePicture = 0;

// Indexes start at 0 and names at 1, so index 0 is "Album_Tile_1".
std::string tile_name(std::size_t index) {
    return "Album_Tile_" + std::to_string(index + 1);
}
}  // namespace

bool AlbumOverlay::is_open() const {
    const lq::Object* shown = popup.get();
    return shown && shown->active_self();
}

void AlbumOverlay::open() {
    const SceneLookup scene(*this);
    lq::Object* shown = popup.get();
    if (!shown || is_open()) return;
    play_button_sound(scene);
    // fill appends to shown_, so tiles left from before would put it out of step with pictures_.
    clear();
    shown->set_active(true);
    // close leaves the viewer's own active flag alone, so a viewer still up then would reappear
    // with the popup.
    if (lq::Object* full = viewer.get()) full->set_active(false);
    fill();
}

void AlbumOverlay::fill() {
    const SceneLookup scene(*this);
    auto* album = engine().service<lq::PhotoAlbum>();
    const std::string folder = album ? album->folder_listed() : std::string();
    // An album with no folder name yet is still getting ready, and update tries again. Without an
    // album there is nothing to wait for, and the note says there are no pictures.
    waiting_ = album && folder.empty();
    if (!folder.empty()) {
        pictures_ = lq::list_album(folder, engine().log);
        const std::size_t n = pictures_.size();
        engine().log.line("album: showing " + std::to_string(n) +
                          (n == 1 ? " picture" : " pictures") + " of " + folder);
    }
    lq::Object* grid = container.get();
    lq::Object* original = tile.get();
    if (!grid || !original) {
        scene.log("the album has no grid or no tile to copy");
        return;
    }
    // Left null when there are no pictures, which is how update knows there is nothing to collect.
    if (!pictures_.empty() && !thumbnails_) thumbnails_ = std::make_shared<lq::AlbumThumbnails>();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        lq::Object* made = engine().instantiate(*original, grid);
        made->set_name(tile_name(i));
        // Activated explicitly, so the template itself can stay inactive.
        made->set_active(true);
        shown_.push_back({lq::Ref<lq::Object>(made), nullptr});
        thumbnails_->request(pictures_[i]);
    }
    say_when_empty();
}

void AlbumOverlay::close() {
    if (!is_open()) return;
    play_button_sound(SceneLookup(*this));
    clear();
    // The next opening starts at the newest pictures again.
    lq::Object* grid = container.get();
    // The ScrollView is looked for on the grid's parent, since the grid is the content it scrolls.
    if (auto* list = grid && grid->parent() ? grid->parent()->get<lq::ScrollView>() : nullptr)
        list->scroll_to(0);
    popup->set_active(false);
}

// The tiles go with their textures; a tile still drawn this frame must
// not point at a freed one.
void AlbumOverlay::clear() {
    for (Shown& s : shown_) {
        lq::Object* made = s.tile.get();
        if (!made) continue;
        if (auto* image = made->child(kTilePicture) ? made->child(kTilePicture)->get<lq::RawImage>()
                                                    : nullptr)
            image->texture = nullptr;
        engine().destroy(*made);
    }
    shown_.clear();
    pictures_.clear();
    // Thumbnails still being made for this opening are not wanted.
    thumbnails_.reset();
}

void AlbumOverlay::on_destroy() {
    thumbnails_.reset();
}

void AlbumOverlay::say_when_empty() {
    auto* text = note.get() ? note->get<lq::Text>() : nullptr;
    if (!text) return;
    note->set_active(pictures_.empty());
    text->say(waiting_ ? lq::Wording{"album.waiting", "Your pictures are on their way..."}
                       : lq::Wording{"album.empty",
                                     "No pictures yet. Tap the camera on a finished design!"});
}

void AlbumOverlay::update() {
    // While waiting, both lists are empty, so filling again adds no tile twice. fill also works
    // out waiting_ anew, which ends the retries once the folder has a name.
    if (waiting_ && is_open()) {
        auto* album = engine().service<lq::PhotoAlbum>();
        if (album && !album->folder_listed().empty()) fill();
    }
    if (thumbnails_) take_thumbnails();
}

void AlbumOverlay::take_thumbnails() {
    for (lq::AlbumThumbnails::Done& done : thumbnails_->take_done()) {
        // Matched by path and not by index, because indexes shift when a picture leaves while its
        // thumbnail is being made.
        std::size_t i = 0;
        while (i < pictures_.size() && pictures_[i].path != done.path) ++i;
        if (i == pictures_.size()) continue;  // deleted while it was being made
        // A width of 0 marks a picture that could not be decoded, with the reason in why.
        if (done.image.width == 0) {
            engine().log.line(done.why);
            forget(i);
            continue;
        }
        Shown& s = shown_[i];
        // The entry owns the texture and the image only borrows a plain pointer, so the texture is
        // stored before it is handed over. Erasing other entries may move this one but not the
        // texture.
        s.thumbnail = picture_texture(done.image, "album thumbnail " + done.path);
        lq::Object* made = s.tile.get();
        lq::Object* picture = made ? made->child(kTilePicture) : nullptr;
        if (auto* image = picture ? picture->get<lq::RawImage>() : nullptr)
            image->texture = s.thumbnail.get();
    }
}

// Lets go of the texture, removes the tile, then erases the entry from both lists so that they
// stay in step. Forgetting index 1 of three renames "Album_Tile_3" to "Album_Tile_2".
void AlbumOverlay::forget(std::size_t index) {
    if (index >= pictures_.size()) return;
    Shown& s = shown_[index];
    if (lq::Object* made = s.tile.get()) {
        if (lq::Object* picture = made->child(kTilePicture))
            if (auto* image = picture->get<lq::RawImage>()) image->texture = nullptr;
        // Out of the layout at once, so the grid closes up this frame.
        made->set_active(false);
        engine().destroy(*made);
    }
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(index));
    pictures_.erase(pictures_.begin() + static_cast<std::ptrdiff_t>(index));
    // Tiles are named by their place, which scripts tap them by.
    for (std::size_t j = index; j < shown_.size(); ++j)
        if (lq::Object* later = shown_[j].tile.get()) later->set_name(tile_name(j));
    say_when_empty();
}

void AlbumOverlay::open_tile() {
    const SceneLookup scene(*this);
    auto* events = engine().service<lq::EventSystem>();
    lq::Object* tapped = events ? events->selected() : nullptr;
    std::size_t i = 0;
    while (i < shown_.size() && shown_[i].tile.get() != tapped) ++i;
    // The null test comes first because with nothing selected the search could stop at an entry
    // whose tile is gone.
    if (!tapped || i == shown_.size()) {
        scene.log("open_tile: the tapped tile is none of the album's");
        return;
    }
    auto* full = scene.component<AlbumViewer>(viewer.get(), "AlbumViewer");
    if (!full) return;
    play_button_sound(scene);
    full->show(*this, i);
}

LQ_REGISTER(AlbumOverlay) {
    r.field("popup", &AlbumOverlay::popup)
        .field("container", &AlbumOverlay::container)
        .field("tile", &AlbumOverlay::tile)
        .field("note", &AlbumOverlay::note)
        .field("viewer", &AlbumOverlay::viewer)
        .op("open", &AlbumOverlay::open)
        .op("close", &AlbumOverlay::close)
        .op("open_tile", &AlbumOverlay::open_tile);
}
