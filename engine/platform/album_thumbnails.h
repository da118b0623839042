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
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/album_listing.h"
#include "engine/render/renderer.h"

namespace lq {

class AlbumThumbnails {
  public:
    struct Done {
        std::string path;  // the picture's
        Image image;       // straight RGBA8; empty when the picture is damaged
        std::string why;   // when empty
    };

    // Thumbnails fit in side x side pixels, keeping the picture's shape.
    explicit AlbumThumbnails(int side = 256);
    // Finishes the thumbnail in hand, drops the rest.
    ~AlbumThumbnails();
    AlbumThumbnails(const AlbumThumbnails&) = delete;
    AlbumThumbnails& operator=(const AlbumThumbnails&) = delete;

    void request(const AlbumPicture& picture);
    std::vector<Done> take_done();
    // Blocks until every request so far is done (tests, and a clean quit).
    void wait_idle();

  private:
    void work();
    Done make(const AlbumPicture& picture) const;

    const int side_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<AlbumPicture> asked_;
    std::vector<Done> done_;
    bool busy_ = false;
    bool stopping_ = false;
    // Last, so it starts after everything it uses exists.
    std::thread worker_;
};

// The picture made smaller to fit in side x side by averaging each block of
// pixels; a picture that already fits is kept as it is.
Image shrink_to_fit(const Image& picture, int side);

}  // namespace lq
