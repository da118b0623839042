#pragma once
// The album inside the game: a popup over the screen with a scrolling grid
// of the player's saved pictures, newest first. A tapped picture opens
// full screen (AlbumViewer, on `viewer`). Every press goes to the popup
// while it is up (its dim covers the whole screen) and the back key closes
// it.
//
// The grid is made afresh on each opening, from the listing of the album's
// folder (or, on a page still reading its lasting storage, as soon as it
// has); the thumbnails arrive a frame or more later (album_thumbnails.h),
// each tile showing a blank card until its own does. A picture that cannot
// be decoded leaves the grid with a line in the log.
#include <memory>
#include <vector>

#include "engine/platform/album_listing.h"
#include "engine/platform/album_thumbnails.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class AlbumOverlay : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> popup;      // all the album shows; inactive while closed
    lq::Ref<lq::Object> container;  // the grid's content, under a ScrollView
    lq::Ref<lq::Object> tile;       // the template of one picture's tile
    lq::Ref<lq::Object> note;       // a Text said when there is nothing to show
    lq::Ref<lq::Object> viewer;     // the full-screen view

    void update() override;
    void on_destroy() override;

    void open();
    void close();
    void open_tile();

    bool is_open() const;
    const std::vector<lq::AlbumPicture>& pictures() const { return pictures_; }
    // The picture at index leaves the grid (its file is already gone).
    void forget(std::size_t index);

  private:
    struct Shown {
        lq::Ref<lq::Object> tile;
        std::shared_ptr<lq::Texture> thumbnail;
    };
    void fill();
    void clear();
    void say_when_empty();
    void take_thumbnails();

    std::vector<lq::AlbumPicture> pictures_;
    std::vector<Shown> shown_;                         // one per picture, in the same order
    std::shared_ptr<lq::AlbumThumbnails> thumbnails_;  // shared: components are copyable
    bool waiting_ = false;                             // for the album's folder to be readable
};
