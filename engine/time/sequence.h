#pragma once
// A timed sequence: steps separated by waits, driven by the frame loop and
// owned by a behaviour, so that a script reads like the numbered steps it
// implements:
//
//   run(Sequence{}.wait(0.3).then([this] { hide_page(); }).wait(0.2).then(...));
//
// A step that returns false ends the sequence early. A wait of t resumes on
// the first frame at which t seconds have passed. The owner ends it when it
// is destroyed or its object deactivated.
#include <functional>
#include <type_traits>
#include <vector>

namespace lq {

class Sequence {
  public:
    template <class Fn>
    Sequence& then(Fn&& fn) {
        if constexpr (std::is_same_v<std::invoke_result_t<Fn>, bool>) {
            steps_.push_back({std::forward<Fn>(fn), 0, nullptr});
        } else {
            steps_.push_back({[f = std::forward<Fn>(fn)]() mutable {
                                  f();
                                  return true;
                              },
                              0, nullptr});
        }
        return *this;
    }
    Sequence& wait(double seconds) {
        steps_.push_back({nullptr, seconds, nullptr});
        return *this;
    }
    // A wait whose length is decided when the sequence reaches it.
    Sequence& wait(std::function<double()> seconds) {
        steps_.push_back({nullptr, 0, std::move(seconds)});
        return *this;
    }
    // Start again from the first step after the last one, until stopped.
    Sequence& forever() {
        forever_ = true;
        return *this;
    }

    // Runs steps until a wait that has not elapsed; false once finished.
    bool advance(double now);
    void stop() { done_ = true; }
    bool done() const { return done_; }
    bool empty() const { return steps_.empty(); }

  private:
    struct Step {
        std::function<bool()> action;
        double wait;
        std::function<double()> wait_fn;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    double resume_at_ = 0;
    bool waiting_ = false;
    bool forever_ = false;
    bool done_ = false;
};

}  // namespace lq
