#pragma once
// The photo album of the web build: PNG files in a folder of the page's
// file system that lives in the browser's lasting storage (IndexedDB, as
// the store does), so the game's album shows them again after a reload.
// The page reads that folder from storage while the game starts (page.js)
// and the album lists nothing until it has; every picture saved or deleted
// is written back at once.
//
// A capture reads the frame back in the frame it was asked in; the browser
// encodes the PNG while the game plays on (the page has no threads, and
// encoding a phone's screen here took longer than the shutter's flash),
// then the picture is saved with its thumbnail, made from the pixels in
// hand, and the outcome comes through the album's notifications in the
// next frame, as on the desktop. The picture is the game's own view,
// without the letterbox bars, at the device's full resolution
// (view_picture).
//
// A picture leaves the game as a download, or through the system's share
// sheet where the browser has one for files (phones); the desktop's folder
// and clipboard mean nothing on a page.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "engine/platform/photo_album.h"
#include "engine/render/renderer.h"

namespace lq {

class WebAlbum final : public PhotoAlbum {
  public:
    // Draws the view for the picture; false when it cannot be read back.
    using ViewPicture = std::function<bool(Image& out)>;

    WebAlbum(std::string folder, ViewPicture view_picture,
             std::shared_ptr<MainThreadQueue> main_thread);
    ~WebAlbum() override;
    WebAlbum(const WebAlbum&) = delete;
    WebAlbum& operator=(const WebAlbum&) = delete;

    void capture_screen() override { ++requested_; }
    void frame_drawn() override;

    std::string folder_listed() const override;
    bool delete_picture(const AlbumPicture& picture, std::string& why) override;
    Sharing sharing() const override;
    bool download(const std::string& path, std::string& why) override;
    bool share(const std::string& path, ShareAnswer answer) override;

    // The page's answers (library.js), on the main thread from the
    // browser's event loop: the PNG of capture `id` (empty when the
    // browser could not make it), and how the share sheet `id` closed.
    void encoded(int id, std::vector<std::uint8_t> png);
    void shared(int id, Shared outcome, std::string message);

  private:
    struct Job {
        Image image;
        std::string stem;
    };
    void capture();
    void save(const Job& job, const std::vector<std::uint8_t>& png);
    void deliver(bool saved, std::string message);

    const std::string folder_;
    ViewPicture view_picture_;
    const std::shared_ptr<MainThreadQueue> main_thread_;
    int requested_ = 0;
    int next_job_ = 1;
    std::map<int, Job> jobs_;  // captures the browser is encoding, by id
    int next_share_ = 1;
    std::map<int, ShareAnswer> sheets_;  // open share sheets by id
};

}  // namespace lq
