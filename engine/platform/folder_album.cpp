/*
 * Turns each capture request into a PNG in two stages. frame_drawn() reads the finished frame back
 * on the main thread and queues it as a job; work(), on the worker thread, encodes and saves it.
 * Success, and failure at either stage, leaves through deliver(). mutex_ guards jobs_ and
 * stopping_, which both threads touch.
 */
#include "engine/platform/folder_album.h"

#include <ctime>

#include "engine/platform/picture_file.h"

namespace lq {

FolderAlbum::FolderAlbum(std::string folder, Renderer* frames,
                         std::shared_ptr<MainThreadQueue> main_thread, std::string no_frames_reason)
    : folder_(std::move(folder)),
      frames_(frames),
      main_thread_(std::move(main_thread)),
      no_frames_reason_(std::move(no_frames_reason)),
      worker_([this] { work(); }) {}

FolderAlbum::~FolderAlbum() {
    {
        // Set under the lock so that the change cannot slip in between the worker's check and its
        // sleep, which would leave join() waiting for good.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void FolderAlbum::frame_drawn() {
    for (; requested_ > 0; --requested_) {
        Job job;
        if (!frames_) {
            deliver(false, "cannot capture the screen: " + no_frames_reason_);
            continue;
        }
        // Known at once, so the game hears it before it tells the player
        // a picture was taken.
        if (std::string why; !album_folder_ready(folder_, why)) {
            deliver(false, why);
            continue;
        }
        if (!frames_->read_frame(job.image)) {
            deliver(false, "cannot capture the screen: the frame could not be read back");
            continue;
        }
        job.stem = picture_stem(static_cast<long long>(std::time(nullptr)));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
}

void FolderAlbum::work() {
    remove_stale_temporaries(folder_);
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping alone does not end the loop: with two jobs queued both are saved first, and
            // the pass that finds none returns.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        save(job);
    }
}

void FolderAlbum::save(const Job& job) {
    std::vector<std::uint8_t> png;
    if (!encode_png(job.image, png)) {
        deliver(false, "cannot encode the picture for " + folder_);
        return;
    }
    SavedPicture saved = save_picture(folder_, job.stem, png);
    deliver(saved.saved, saved.saved ? saved.path : saved.reason);
}

// The task carries only the flag and the text, nothing of the album, so it can still run once the
// album is gone. The text is the path on success, the reason otherwise.
void FolderAlbum::deliver(bool saved, std::string message) {
    main_thread_->post([saved, message = std::move(message)] {
        (saved ? on_success() : on_error()).notify(message);
    });
}

}  // namespace lq
