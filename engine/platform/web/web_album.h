#pragma once
// The photo album of the web build: the browser keeps no pictures of its
// own, so a capture becomes a PNG the player keeps, through the share
// sheet where the browser offers one for files (phones), else as a
// download. As on the desktop the outcome comes through the album's
// notifications, never inside the capturing frame: the picture's file name
// on success, why not on failure (the share sheet dismissed counts as
// nothing saved). The picture is the game's own view, without the
// letterbox bars, at the device's full resolution (view_picture).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/main_thread_queue.h"
#include "engine/platform/photo_album.h"

namespace lq {

struct Image;

class WebAlbum final : public PhotoAlbum {
  public:
    // Draws the view for the picture; false when it cannot be read back.
    using ViewPicture = std::function<bool(Image& out)>;

    WebAlbum(ViewPicture view_picture, std::shared_ptr<MainThreadQueue> main_thread)
        : view_picture_(std::move(view_picture)), main_thread_(std::move(main_thread)) {}

    void capture_screen() override { ++requested_; }
    void frame_drawn() override;

  private:
    ViewPicture view_picture_;
    const std::shared_ptr<MainThreadQueue> main_thread_;
    int requested_ = 0;
};

}  // namespace lq
