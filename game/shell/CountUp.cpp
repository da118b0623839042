#include "game/shell/CountUp.h"

#include <algorithm>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"

void CountUp::show(int value) {
    if (auto* text = object().get<lq::Text>()) text->text = prefix + std::to_string(value);
}

void CountUp::count(int from, int to, double seconds) {
    from_ = from;
    to_ = to;
    steps_ = std::clamp(to - from, 0, kMaxSteps);
    seconds_ = seconds;
    elapsed_ = 0;
    show(steps_ == 0 ? to : from);
}

// Counted from the time gone by, not from waits in a row, so the last
// number shows when the count's time is up, whatever the frame rate.
void CountUp::update() {
    if (steps_ == 0) return;
    elapsed_ += engine().clock.dt();
    const double done = seconds_ > 0 ? std::min(1.0, elapsed_ / seconds_) : 1.0;
    const int step = static_cast<int>(done * steps_ + 1e-9);
    show(from_ + (to_ - from_) * step / steps_);
    if (step == steps_) steps_ = 0;
}

LQ_REGISTER(CountUp) {
    r.field("prefix", &CountUp::prefix);
}
