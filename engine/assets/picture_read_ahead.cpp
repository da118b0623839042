#include "engine/assets/picture_read_ahead.h"

#include <algorithm>

namespace lq {

PictureReadAhead::PictureReadAhead(std::vector<std::string> paths, Reader read, int threads)
    : read_(std::move(read)) {
    for (std::string& path : paths) pictures_.push_back({std::move(path), {}});
    int count = std::min(threads, static_cast<int>(pictures_.size()));
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

PictureReadAhead::~PictureReadAhead() {
    {
        // Pictures nobody started on stay unread.
        std::lock_guard<std::mutex> lock(mutex_);
        next_ = pictures_.size();
    }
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
        bool read = read_(picture->path, image);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            picture->image = std::move(image);
            picture->read = read;
            picture->done = true;
        }
        finished_.notify_all();
    }
}

bool PictureReadAhead::take(const std::string& path, Image& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = std::find_if(pictures_.begin(), pictures_.end(),
                           [&](const Picture& p) { return p.path == path; });
    if (it == pictures_.end() || it->taken) return false;
    bool started = static_cast<std::size_t>(it - pictures_.begin()) < next_;
    it->taken = true;
    // One no thread has started on is the asker's to read, and the threads skip it.
    if (!started) return false;
    finished_.wait(lock, [&] { return it->done; });
    if (!it->read) return false;
    out = std::move(it->image);
    it->image = Image{};
    return true;
}

}  // namespace lq
