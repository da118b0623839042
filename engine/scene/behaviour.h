#pragma once
// The base of the game's scripts: a component that owns timed sequences.
// Its sequences end when it is destroyed or its object is deactivated.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/sequence.h"

namespace lq {

class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    // Starts a sequence: its first steps run now, up to its first wait.
    // Returns an id that stop_sequence accepts.
    int run(Sequence sequence);
    void stop_sequence(int id);
    void stop_all_sequences();
    // Calls fn every interval seconds, the first time one interval from now.
    int repeat(double interval, std::function<void()> fn);

    // The frame loop's part: resume every waiting sequence.
    void resume_sequences(double now);
    bool has_sequences() const { return !sequences_.empty(); }

  private:
    struct Running {
        int id;
        std::unique_ptr<Sequence> sequence;
    };
    std::vector<Running> sequences_;
    int next_id_ = 1;
};

}  // namespace lq
