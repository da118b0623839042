/*
 * Makes small copies of album pictures in the order requested, either on a worker thread or inside
 * the caller's frames. Requests wait in one list and results in another; with a thread, one mutex
 * guards both lists and the busy and stopping flags. Files are read and shrunk outside that lock,
 * so asking and collecting need not wait for a picture to decode. A copy already on disk is reused
 * while it is current.
 */
#include "engine/platform/album_thumbnails.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace lq {

namespace fs = std::filesystem;

namespace {

bool write_thumbnail(const Image& thumbnail, const std::string& path) {
    std::error_code ec;
    // A failure here is not reported by itself; without the folder the write below fails and
    // returns false.
    fs::create_directories(fs::path(path).parent_path(), ec);
    return write_png(thumbnail, path);
}

}  // namespace

AlbumThumbnails::AlbumThumbnails(int side, ThumbnailWork work) : side_(side) {
    // Started in the body, when all the members exist. Without a thread worker_ stays unjoinable,
    // which is how the other methods tell the two modes apart.
    if (work == ThumbnailWork::on_a_thread) worker_ = std::thread([this] { this->work(); });
}

AlbumThumbnails::~AlbumThumbnails() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Requests not begun are dropped, but a picture already being made is finished, so the
        // join may last as long as that one picture.
        stopping_ = true;
        asked_.clear();
    }
    wake_.notify_one();
    worker_.join();
}

void AlbumThumbnails::request(const AlbumPicture& picture) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        asked_.push_back(picture);
    }
    wake_.notify_one();
}

std::vector<AlbumThumbnails::Done> AlbumThumbnails::take_done() {
    // Without a thread each call makes at most one picture, which spreads the work over frames.
    // With one, the first test fails and asked_ is not read outside the lock.
    if (!worker_.joinable() && !asked_.empty()) make_next();
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Done> done;
    done.swap(done_);
    return done;
}

void AlbumThumbnails::wait_idle() {
    if (!worker_.joinable()) {
        while (!asked_.empty()) make_next();
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty list is not enough: the last request leaves it before its picture is made, and
    // busy_ covers that gap. Results stay in done_ for take_done.
    idle_.wait(lock, [this] { return asked_.empty() && !busy_; });
}

void AlbumThumbnails::work() {
    for (;;) {
        AlbumPicture picture;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !asked_.empty(); });
            if (stopping_) return;
            picture = std::move(asked_.front());
            asked_.pop_front();
            // Set under the same lock as the pop, so wait_idle cannot see an empty list and an
            // idle worker in between.
            busy_ = true;
        }
        Done done = make(picture);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The result is stored in the same locked step that clears busy_, so whoever wakes
            // from wait_idle finds it there.
            done_.push_back(std::move(done));
            busy_ = false;
        }
        idle_.notify_all();
    }
}

// In frames only: nothing else touches the lists.
void AlbumThumbnails::make_next() {
    // The caller must have checked that asked_ is not empty.
    AlbumPicture picture = std::move(asked_.front());
    asked_.pop_front();
    done_.push_back(make(picture));
}

AlbumThumbnails::Done AlbumThumbnails::make(const AlbumPicture& picture) const {
    Done done;
    done.path = picture.path;
    std::error_code ec;
    const auto picture_time = fs::last_write_time(picture.path, ec);
    const auto kept_time = fs::last_write_time(picture.thumbnail, ec);
    // Equal times count as current. A kept copy that is missing, older, unreadable or larger than
    // side_ falls through and is made again from the picture.
    if (!ec && kept_time >= picture_time && read_png(picture.thumbnail, done.image) &&
        done.image.width <= side_ && done.image.height <= side_)
        return done;
    Image full;
    if (!read_png(picture.path, full)) {
        // The attempt on the kept copy may have left an image here, one too large for instance; a
        // failure must carry none.
        done.image = {};
        done.why = "album: " + picture.path + " is damaged (it cannot be decoded); skipped";
        return done;
    }
    done.image = shrink_to_fit(full, side_);
    // A thumbnail that cannot be kept (a read-only folder) is made again
    // next time; the grid shows it either way.
    write_thumbnail(done.image, picture.thumbnail);
    return done;
}

bool keep_thumbnail(const Image& picture, const std::string& picture_path) {
    // Call it after the picture is written: make reuses the copy only if its file is no older than
    // the picture's.
    return write_thumbnail(shrink_to_fit(picture, AlbumThumbnails::kThumbnailSide),
                           album_thumbnail_path(picture_path));
}

Image shrink_to_fit(const Image& picture, int side) {
    // Pictures that already fit are returned unchanged, never enlarged.
    if (picture.width <= side && picture.height <= side) return picture;
    const double scale = static_cast<double>(side) / std::max(picture.width, picture.height);
    Image small;
    // At least one pixel each way: 2000 by 3 with side 250 has scale 0.125, and the height of
    // 0.375 would be cut to 0.
    small.width = std::max(1, static_cast<int>(picture.width * scale));
    small.height = std::max(1, static_cast<int>(picture.height * scale));
    small.rgba.resize(static_cast<std::size_t>(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y) {
        // Each small pixel averages a block of the picture. Shrinking 10 pixels to 4 gives the
        // ranges 0-2, 2-5, 5-7 and 7-10, end excluded; each starts where the last ended, so no
        // pixel is lost or counted twice.
        const int y0 = y * picture.height / small.height;
        const int y1 = std::max(y0 + 1, (y + 1) * picture.height / small.height);
        for (int x = 0; x < small.width; ++x) {
            const int x0 = x * picture.width / small.width;
            const int x1 = std::max(x0 + 1, (x + 1) * picture.width / small.width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] +=
                            picture
                                .rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4 + c];
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3,
            // where plain division gives 2.
            for (int c = 0; c < 4; ++c)
                small.rgba[(static_cast<std::size_t>(y) * small.width + x) * 4 + c] =
                    static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return small;
}

}  // namespace lq
