#pragma once
// The device's photo album, as the game sees it: save the screen as drawn,
// hear later whether it worked. The platform gives each run one (found with
// engine.service<PhotoAlbum>()); the desktop and headless ones save PNG
// files into the pictures folder (see folder_album.h).
//
// The outcome never comes back from capture_screen() itself: the picture is
// encoded and written off the main thread, and the result is delivered on
// the main thread at the start of a later frame, through the notifications
// below. They belong to the whole process, not to one album, so a screen's
// script subscribes while it is enabled and unsubscribes when disabled.
#include <string>

#include "engine/core/notification.h"

namespace lq {

class PhotoAlbum {
  public:
    using Outcome = Notification<const std::string&>;

    virtual ~PhotoAlbum() = default;

    // Saves the frame being built now, as it will be drawn, into the album.
    virtual void capture_screen() = 0;
    // The platform, each frame once drawing is done and before presenting:
    // the moment a requested capture reads the frame back.
    virtual void frame_drawn() = 0;

    // The folder the pictures are kept in, which the game's album lists
    // (album_listing.h); empty where the game cannot read them back.
    virtual std::string folder_listed() const { return {}; }
    // Puts a picture's path on the system clipboard; false where there is
    // none. (The path, not the picture: clipboards take text everywhere.)
    virtual bool copy_to_clipboard(const std::string& path) {
        (void)path;
        return false;
    }

    // The saved picture's file path.
    static Outcome& on_success();
    // Why nothing was saved, naming the folder or file.
    static Outcome& on_error();
};

}  // namespace lq
