#pragma once
// The debug log: plain text lines on stderr, kept in a ring buffer so the
// automation driver can check what was said. Any thread may write a line
// (a worker reporting why it failed); readers get a copy. A line longer
// than a person reads (a scene naming something with 200 KB of text) is
// cut, saying how much was left out.
#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace lq {

class Log {
  public:
    explicit Log(std::size_t capacity = 4096) : capacity_(capacity) {}

    void line(std::string text);
    // A problem met again and again (a damaged picture each time a screen
    // draws it) is said once per run: false when this line was said before.
    bool once(std::string text);
    void set_echo(bool echo);

    std::deque<std::string> lines() const;
    // Lines written since the mark; lets a check look only at what is new.
    std::size_t mark() const;
    bool contains_since(std::size_t mark, std::string_view needle) const;
    bool contains(std::string_view needle) const { return contains_since(0, needle); }

  private:
    mutable std::mutex mutex_;
    std::size_t capacity_;
    std::size_t written_ = 0;
    bool echo_ = true;
    std::deque<std::string> lines_;
    std::set<std::string> said_once_;
};

}  // namespace lq
