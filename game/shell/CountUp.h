#pragma once
// Counts the number its object's text shows up to a new value a step at a
// time, so that a gain is seen arriving instead of simply being there.
#include <string>

#include "engine/scene/behaviour.h"

class CountUp : public lq::Behaviour {
  public:
    std::string prefix;  // written before the number, such as "+"

    // Shows `from` at once and reaches `to` after `seconds`. A count still
    // running is cut short by the new one.
    void count(int from, int to, double seconds);
    void update() override;

    // Beyond this many steps a count skips numbers: the eye cannot follow.
    static constexpr int kMaxSteps = 20;

  private:
    void show(int value);

    int from_ = 0, to_ = 0, steps_ = 0;
    double seconds_ = 0, elapsed_ = 0;
};
