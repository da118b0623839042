#pragma once
// Small copies of the album's pictures for its grid, made on a worker
// thread of their own so that opening the album never waits on decoding
// full-screen pictures. A thumbnail is made once and kept beside the
// picture (AlbumPicture::thumbnail); a later request reads that file, unless
// it is damaged or older than the picture, when it is made again.
//
// The main thread asks with `request` and collects with `take_done` (each
// frame, say); results come in the order asked. A picture that cannot be
// decoded comes back empty with a reason naming the file, and is never
// retried in the same run.
//
// A web page has no threads: there each `take_done` makes the next one
// asked for itself, so a frame pays for one thumbnail at most (a kept one
// is a small file; the web album keeps one from the moment of capture).
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/album_listing.h"
#include "engine/render/renderer.h"

namespace lq {

enum class ThumbnailWork { on_a_thread, in_frames };
#ifdef __EMSCRIPTEN__
constexpr ThumbnailWork kPlatformThumbnailWork = ThumbnailWork::in_frames;
#else
constexpr ThumbnailWork kPlatformThumbnailWork = ThumbnailWork::on_a_thread;
#endif

class AlbumThumbnails {
  public:
    struct Done {
        std::string path;  // the picture's
        Image image;       // straight RGBA8; empty when the picture is damaged
        std::string why;   // when empty
    };

    // Thumbnails fit in side x side pixels, keeping the picture's shape.
    explicit AlbumThumbnails(int side = kThumbnailSide,
                             ThumbnailWork work = kPlatformThumbnailWork);
    // Finishes the thumbnail in hand, drops the rest.
    ~AlbumThumbnails();
    AlbumThumbnails(const AlbumThumbnails&) = delete;
    AlbumThumbnails& operator=(const AlbumThumbnails&) = delete;

    void request(const AlbumPicture& picture);
    std::vector<Done> take_done();
    // Blocks until every request so far is done (tests, and a clean quit);
    // in frames, makes them all now.
    void wait_idle();

    static constexpr int kThumbnailSide = 256;

  private:
    void work();
    void make_next();
    Done make(const AlbumPicture& picture) const;

    const int side_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<AlbumPicture> asked_;
    std::vector<Done> done_;
    bool busy_ = false;
    bool stopping_ = false;
    // Last, so it starts after everything it uses exists; none in frames.
    std::thread worker_;
};

// The thumbnail of a picture just taken, kept where the album's listing
// looks for it, so the grid never decodes the full picture; false when it
// could not be written (the grid then makes it from the picture).
bool keep_thumbnail(const Image& picture, const std::string& picture_path);

// The picture made smaller to fit in side x side by averaging each block of
// pixels; a picture that already fits is kept as it is.
Image shrink_to_fit(const Image& picture, int side);

}  // namespace lq
