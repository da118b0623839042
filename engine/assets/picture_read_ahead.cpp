#include "engine/assets/picture_read_ahead.h"

#include <algorithm>

namespace lq {

PictureReadAhead::PictureReadAhead(std::vector<std::string> paths, Reader read, int threads,
                                   Shrinker shrink)
    : read_(std::move(read)), shrink_(std::move(shrink)) {
    for (std::string& path : paths) pictures_.push_back({std::move(path), {}, {}});
    int count = std::min(threads, static_cast<int>(pictures_.size()));
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

PictureReadAhead::~PictureReadAhead() {
    {
        // Pictures nobody started on stay unread.
        std::lock_guard<std::mutex> lock(mutex_);
        next_ = pictures_.size();
    }
    // Joined outside the lock, which a thread needs to publish the picture it is on.
    for (std::thread& t : threads_) t.join();
}

void PictureReadAhead::work() {
    for (;;) {
        Picture* picture = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            while (next_ < pictures_.size() && pictures_[next_].taken) ++next_;
            if (next_ == pictures_.size()) return;
            picture = &pictures_[next_++];
        }
        Image image;
        Texture::Smaller smaller;
        bool read = read_(picture->path, image);
        if (read && shrink_) shrink_(image, smaller);
        int width = image.width, height = image.height;
        // Beside its smaller copy the picture whole is seldom wanted (drawn
        // larger than the copy allows): its file is read again then, rather
        // than every such picture held twice until the first frame. A small
        // one is kept whole too: a glow drawn seven times its size would
        // otherwise be read again on the main thread in the first frame.
        if (!smaller.pixels.empty() && image.rgba.size() > kKeptWholeBeside) image = Image{};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            picture->width = width;
            picture->height = height;
            picture->image = std::move(image);
            picture->smaller = std::move(smaller);
            picture->read = read;
            picture->done = true;
        }
        finished_.notify_all();
    }
}

PictureReadAhead::Picture* PictureReadAhead::untaken(const std::string& path) {
    auto it = std::find_if(pictures_.begin(), pictures_.end(),
                           [&](const Picture& p) { return p.path == path; });
    return it == pictures_.end() || it->taken ? nullptr : &*it;
}

bool PictureReadAhead::started(const Picture& picture) const {
    // The picture must be an element of pictures_, as its address gives its index: with next_ at
    // 3, numbers 0 to 2 count as started. The caller holds mutex_.
    return static_cast<std::size_t>(&picture - pictures_.data()) < next_;
}

bool PictureReadAhead::take(const std::string& path, Image& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    Picture* picture = untaken(path);
    if (!picture) return false;
    picture->taken = true;
    // One no thread has started on is the asker's to read, and the threads skip it.
    if (!started(*picture)) return false;
    finished_.wait(lock, [&] { return picture->done; });
    picture->smaller = Texture::Smaller{};
    if (!picture->read || picture->image.rgba.empty()) return false;
    out = std::move(picture->image);
    picture->image = Image{};
    return true;
}

bool PictureReadAhead::take_smaller(const std::string& path, int width, int height, float share,
                                    Texture::Smaller& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    Picture* picture = untaken(path);
    if (!picture || !started(*picture)) return false;
    finished_.wait(lock, [&] { return picture->done; });
    // A copy of share 0.5 serves a request for 0.4 but not one for 0.6. After a refusal the
    // picture stays untaken, so take() can still ask for it.
    if (picture->smaller.pixels.empty() || picture->smaller.share < share ||
        picture->width != width || picture->height != height)
        return false;
    picture->taken = true;
    out = std::move(picture->smaller);
    picture->smaller = Texture::Smaller{};
    picture->image = Image{};
    return true;
}

}  // namespace lq
