#pragma once
// The device's photo album, as the game sees it: save the screen as drawn,
// hear later whether it worked. The platform gives each run one (found with
// engine.service<PhotoAlbum>()); the desktop and headless ones save PNG
// files into the pictures folder (see folder_album.h).
//
// The game's own album (album_listing.h) lists the folder the pictures are
// kept in, and hands a picture on in the ways the platform offers
// (sharing()): the desktop shows its folder and copies its path; a web page
// downloads it and, where the browser has a share sheet for files, shares it.
//
// The outcome never comes back from capture_screen() itself: the picture is
// encoded and written off the main thread, and the result is delivered on
// the main thread at the start of a later frame, through the notifications
// below. They belong to the whole process, not to one album, so a screen's
// script subscribes while it is enabled and unsubscribes when disabled.
#include <functional>
#include <string>

#include "engine/core/notification.h"

namespace lq {

struct AlbumPicture;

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
    // (album_listing.h); empty where the game cannot read them back, or
    // not yet (a page still reading its lasting storage).
    virtual std::string folder_listed() const { return {}; }
    // Takes a picture out of the album, with its thumbnail; false, with why
    // naming the file, when it stays.
    virtual bool delete_picture(const AlbumPicture& picture, std::string& why);

    struct Sharing {
        bool show_folder = false;  // in the system's file manager
        bool copy = false;         // copy_to_clipboard
        bool download = false;     // download
        bool share = false;        // share
    };
    virtual Sharing sharing() const { return {}; }
    // Puts a picture's path on the system clipboard; false where there is
    // none. (The path, not the picture: clipboards take text everywhere.)
    virtual bool copy_to_clipboard(const std::string& path) {
        (void)path;
        return false;
    }
    // Hands the picture to the browser's downloads; false, with why, when
    // it was refused.
    virtual bool download(const std::string& path, std::string& why) {
        why = "this album downloads nothing (" + path + ")";
        return false;
    }
    // Opens the system's share sheet with the picture. The answer comes on
    // the main thread in a later frame, once the sheet has closed; false,
    // with nothing to come, when no sheet could open.
    enum class Shared { shared, dismissed, failed };
    using ShareAnswer = std::function<void(Shared outcome, const std::string& message)>;
    virtual bool share(const std::string& path, ShareAnswer answer) {
        (void)path;
        (void)answer;
        return false;
    }

    // The saved picture's file path.
    static Outcome& on_success();
    // Why nothing was saved, naming the folder or file.
    static Outcome& on_error();
};

}  // namespace lq
