#include "engine/platform/fixed_step.h"

#include <algorithm>

namespace lq {

int FixedStep::advance(double real_seconds) {
    owed_ += std::max(real_seconds, 0.0);
    int steps = 0;
    while (owed_ >= kStep * (1 - kEarly) && steps < kMostSteps) {
        owed_ -= kStep;
        ++steps;
    }
    // What a stall left beyond kMostSteps is dropped, not carried.
    if (steps == kMostSteps) owed_ = std::min(owed_, 0.0);
    return steps;
}

double FixedStep::until_next() const {
    return std::max(kStep * (1 - kEarly) - owed_, 0.0);
}

}  // namespace lq
