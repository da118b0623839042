#pragma once
// The photo album of the desktop and of headless runs: PNG files in a
// folder (the pictures folder's Lacquer, or --screenshot-dir), named by the
// time of the capture and never replacing an earlier picture.
//
// Only the read-back runs on the main thread, because it must see the frame
// as drawn; encoding and writing run on the album's own worker thread, so a
// capture costs a frame no more than the read-back, and the outcome reaches
// the game through the engine's main-thread queue a frame or more later.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/main_thread_queue.h"
#include "engine/platform/photo_album.h"
#include "engine/render/renderer.h"

namespace lq {

class FolderAlbum final : public PhotoAlbum {
  public:
    // frames: where drawn frames are read back; null in a run that draws
    // nothing, where every capture fails with no_frames_reason.
    FolderAlbum(std::string folder, Renderer* frames, std::shared_ptr<MainThreadQueue> main_thread,
                std::string no_frames_reason = "nothing is drawn in this run");
    // Finishes the pictures still being written, so a capture just before
    // quitting is not lost.
    ~FolderAlbum() override;
    FolderAlbum(const FolderAlbum&) = delete;
    FolderAlbum& operator=(const FolderAlbum&) = delete;

    void capture_screen() override { ++requested_; }
    void frame_drawn() override;

    const std::string& folder() const { return folder_; }
    std::string folder_listed() const override { return folder_; }
    Sharing sharing() const override {
        Sharing here;
        here.show_folder = here.copy = true;
        return here;
    }

    // The platform's clipboard; without one, nothing can be copied.
    void set_clipboard(std::function<bool(const std::string&)> clipboard) {
        clipboard_ = std::move(clipboard);
    }
    bool copy_to_clipboard(const std::string& path) override {
        return clipboard_ && clipboard_(path);
    }

  private:
    struct Job {
        Image image;
        std::string stem;
    };
    void work();
    void save(const Job& job);
    void deliver(bool saved, std::string message);

    const std::string folder_;
    Renderer* const frames_;
    const std::shared_ptr<MainThreadQueue> main_thread_;
    const std::string no_frames_reason_;
    int requested_ = 0;  // main thread only
    std::function<bool(const std::string&)> clipboard_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    // Last, so it starts after everything it uses exists and is joined
    // before any of it goes.
    std::thread worker_;
};

}  // namespace lq
