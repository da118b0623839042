#include "engine/core/log.h"

#include <cstdio>

namespace lq {
namespace {

constexpr std::size_t longest_line = 1000;
// Past this many distinct problems, a run that keeps finding new ones is
// past reading them; they are still said, but no longer remembered.
constexpr std::size_t remembered_problems = 4096;

void cut_long(std::string& text) {
    if (text.size() <= longest_line) return;
    std::size_t cut = longest_line;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;  // UTF-8
    const std::size_t left_out = text.size() - cut;
    text.resize(cut);
    text += "... (" + std::to_string(left_out) + " more characters)";
}

}  // namespace

bool Log::once(std::string text) {
    cut_long(text);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (said_once_.count(text)) return false;
        if (said_once_.size() < remembered_problems) said_once_.insert(text);
    }
    line(std::move(text));
    return true;
}

void Log::line(std::string text) {
    cut_long(text);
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
