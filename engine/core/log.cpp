/*
 * Keeps the newest lines under one mutex and counts all ever written, so a mark stays meaningful
 * after older lines have been dropped.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace lq {

void Log::line(std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Under the lock, so lines from two threads never interleave on stderr.
    if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
    lines_.push_back(std::move(text));
    ++written_;
    if (lines_.size() > capacity_) lines_.pop_front();
}

void Log::set_echo(bool echo) {
    std::lock_guard<std::mutex> lock(mutex_);
    echo_ = echo;
}

std::deque<std::string> Log::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

std::size_t Log::mark() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

bool Log::contains_since(std::size_t mark, std::string_view needle) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t first_kept = written_ - lines_.size();
    std::size_t start = mark > first_kept ? mark - first_kept : 0;
    for (std::size_t i = start; i < lines_.size(); ++i)
        if (lines_[i].find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace lq
