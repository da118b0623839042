#include "engine/platform/pointer_sampler.h"

namespace lq {

// Bounds the backlog of a stalled loop; older changes than this are dropped
// in press-release pairs, which keeps the order of the rest.
constexpr std::size_t kMaxUnseen = 16;

void PointerSampler::change(PointerSample s) {
    if (current_.pressed == s.pressed) {
        current_ = s;
        return;
    }
    current_ = s;
    unseen_.push_back(s);
    if (unseen_.size() > kMaxUnseen) unseen_.erase(unseen_.begin(), unseen_.begin() + 2);
}

void PointerSampler::down(Vec2 screen) {
    change({screen, true});
}
void PointerSampler::up(Vec2 screen) {
    change({screen, false});
}
void PointerSampler::move(Vec2 screen) {
    current_.screen = screen;
}

PointerSample PointerSampler::sample() {
    PointerSample s = current_;
    if (!unseen_.empty()) {
        s = unseen_.front();
        unseen_.pop_front();
    }
    return s;
}

}  // namespace lq
