#pragma once
// Pictures read on threads of their own while the main thread is busy
// with something else (a window and its renderer coming up), each handed
// over whole the first time it is needed: the reading then costs the frame
// nothing, or only what is left of it.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace lq {

class PictureReadAhead {
  public:
    // Reads one file; called on the reading threads, so it must be safe there.
    using Reader = std::function<bool(const std::string& path, Image& out)>;
    // Makes a smaller copy of a picture just read, on its reading thread;
    // none when it leaves `out` empty.
    using Shrinker = std::function<void(const Image& read, Texture::Smaller& out)>;

    PictureReadAhead(std::vector<std::string> paths, Reader read, int threads,
                     Shrinker shrink = nullptr);
    // Waits for the threads; whatever nobody took is let go.
    ~PictureReadAhead();
    PictureReadAhead(const PictureReadAhead&) = delete;
    PictureReadAhead& operator=(const PictureReadAhead&) = delete;

    // The picture read from `path`, after the rest of its reading; false when
    // it was not among them, could not be read or was taken already, or when
    // only a smaller copy of it was kept.
    bool take(const std::string& path, Image& out);
    // Its smaller copy instead, if one of at least `share` was made from a
    // picture of width x height; the picture is then taken. False, and
    // nothing taken, otherwise.
    bool take_smaller(const std::string& path, int width, int height, float share,
                      Texture::Smaller& out);

    // Bytes of a picture kept whole beside its smaller copy at most.
    static constexpr std::size_t kKeptWholeBeside = 256 * 256 * 4;

  private:
    struct Picture {
        std::string path;
        Image image;
        Texture::Smaller smaller;
        int width = 0, height = 0;  // as read
        bool done = false, read = false, taken = false;
    };
    void work();
    // The picture of `path` if it is among them and not taken yet.
    Picture* untaken(const std::string& path);
    bool started(const Picture& picture) const;

    Reader read_;
    Shrinker shrink_;
    std::vector<Picture> pictures_;
    std::size_t next_ = 0;  // the next picture a thread starts on
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::thread> threads_;
};

}  // namespace lq
