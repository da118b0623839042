/*
 * Turns capture requests into saved PNG files and brings the page's late answers back to the game.
 * Requests are counted and served in frame_drawn(); capture() either parks the pixels in jobs_
 * until encoded() comes with the same id, or encodes them on the spot, and both ways end in
 * save(). Sharing pairs sheets_ with shared() in the same manner. Outcomes go through the main
 * thread queue instead of being told at once. The C functions at the end find the album through
 * g_album and drop answers that come when there is none.
 */
#include "engine/platform/web/web_album.h"

#include <emscripten.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/platform/album_listing.h"
#include "engine/platform/album_thumbnails.h"
#include "engine/platform/picture_file.h"
#include "engine/render/renderer.h"

// library.js
extern "C" int lacquer_pictures_ready();
extern "C" int lacquer_encode_picture(int id, const std::uint8_t* rgba, int width, int height);
extern "C" void lacquer_keep_pictures();
extern "C" int lacquer_can_share_files();
extern "C" int lacquer_download_picture(const char* path);
extern "C" int lacquer_share_picture(int id, const char* path);

namespace lq {
namespace {

// The album the page answers with encoded pictures and closed share
// sheets. One page runs one game.
WebAlbum* g_album = nullptr;

}  // namespace

WebAlbum::WebAlbum(std::string folder, ViewPicture view_picture,
                   std::shared_ptr<MainThreadQueue> main_thread)
    : folder_(std::move(folder)),
      view_picture_(std::move(view_picture)),
      main_thread_(std::move(main_thread)) {
    g_album = this;
}

WebAlbum::~WebAlbum() {
    // A later album may have put itself here in its constructor; it must go on getting the page's
    // answers.
    if (g_album == this) g_album = nullptr;
}

std::string WebAlbum::folder_listed() const {
    return lacquer_pictures_ready() ? folder_ : std::string();
}

void WebAlbum::frame_drawn() {
    // Two requests before one drawn frame make two captures of it.
    for (; requested_ > 0; --requested_) capture();
}

void WebAlbum::capture() {
    // Saved before the storage was read, a picture would be lost when the
    // page fills the folder from it.
    if (!lacquer_pictures_ready()) {
        deliver(false, "cannot save the picture yet: the browser's storage is still being read");
        return;
    }
    Job job;
    if (!view_picture_(job.image)) {
        deliver(false, "cannot capture the screen: the frame could not be read back");
        return;
    }
    // Named now, so the file carries the time of the capture and not of the encoder's answer.
    job.stem = picture_stem(static_cast<long long>(std::time(nullptr)));
    const int id = next_job_++;
    if (lacquer_encode_picture(id, job.image.rgba.data(), job.image.width, job.image.height)) {
        jobs_[id] = std::move(job);
        return;
    }
    // A browser that cannot encode it: here, at the cost of the frame.
    std::vector<std::uint8_t> png;
    if (!encode_png(job.image, png)) {
        deliver(false, "cannot encode the picture for " + folder_);
        return;
    }
    save(job, png);
}

void WebAlbum::encoded(int id, std::vector<std::uint8_t> png) {
    auto job = jobs_.find(id);
    // A job leaves the map with its first answer, so a repeated or unknown id does nothing.
    if (job == jobs_.end()) return;
    Job done = std::move(job->second);
    jobs_.erase(job);
    if (png.empty()) {
        deliver(false, "the browser could not encode the picture for " + folder_);
        return;
    }
    save(done, png);
}

void WebAlbum::save(const Job& job, const std::vector<std::uint8_t>& png) {
    SavedPicture saved = save_picture(folder_, job.stem, png);
    // Only a file that was written gets a thumbnail and a write-back to the browser's storage.
    if (saved.saved) {
        keep_thumbnail(job.image, saved.path);
        lacquer_keep_pictures();
    }
    deliver(saved.saved, saved.saved ? saved.path : saved.reason);
}

void WebAlbum::deliver(bool saved, std::string message) {
    // The lambda owns its message and does not hold the album, so it may run after the album is
    // gone.
    main_thread_->post([saved, message = std::move(message)] {
        (saved ? on_success() : on_error()).notify(message);
    });
}

bool WebAlbum::delete_picture(const AlbumPicture& picture, std::string& why) {
    if (!PhotoAlbum::delete_picture(picture, why)) return false;
    // Without this the deleted picture would come back from storage at the next reload.
    lacquer_keep_pictures();
    return true;
}

PhotoAlbum::Sharing WebAlbum::sharing() const {
    Sharing here;
    here.download = true;
    here.share = lacquer_can_share_files() != 0;
    return here;
}

bool WebAlbum::download(const std::string& path, std::string& why) {
    if (lacquer_download_picture(path.c_str())) return true;
    why = "the browser refused the download (the page's console says why)";
    return false;
}

bool WebAlbum::share(const std::string& path, ShareAnswer answer) {
    const int id = next_share_++;
    // When the page refuses, the answer is never called; the caller learns it from the false
    // returned here.
    if (!lacquer_share_picture(id, path.c_str())) return false;
    sheets_[id] = std::move(answer);
    return true;
}

void WebAlbum::shared(int id, Shared outcome, std::string message) {
    auto sheet = sheets_.find(id);
    if (sheet == sheets_.end()) return;
    // Taken out before the erase, which would destroy it.
    ShareAnswer answer = std::move(sheet->second);
    sheets_.erase(sheet);
    // Heard at the start of the next frame, like every outcome.
    main_thread_->post([answer = std::move(answer), outcome, message = std::move(message)] {
        answer(outcome, message);
    });
}

}  // namespace lq

// The PNG of capture `id`, empty when the browser could not make it.
extern "C" EMSCRIPTEN_KEEPALIVE void lacquer_picture_encoded(int id, const std::uint8_t* png,
                                                             int size) {
    // A size of -1 becomes 0 and gives an empty vector, which encoded() reports as a failure.
    if (lq::g_album)
        lq::g_album->encoded(id, std::vector<std::uint8_t>(png, png + std::max(size, 0)));
}

// 0 shared, 1 dismissed, 2 failed.
extern "C" EMSCRIPTEN_KEEPALIVE void lacquer_share_outcome(int id, int outcome, const char* text) {
    if (!lq::g_album) return;
    const lq::PhotoAlbum::Shared kinds[] = {lq::PhotoAlbum::Shared::shared,
                                            lq::PhotoAlbum::Shared::dismissed,
                                            lq::PhotoAlbum::Shared::failed};
    // An outcome outside 0 to 2, such as 7, counts as failed.
    lq::g_album->shared(id, kinds[outcome >= 0 && outcome <= 2 ? outcome : 2], text);
}
