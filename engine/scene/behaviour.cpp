#include "engine/scene/behaviour.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace lq {

int Behaviour::run(Sequence sequence) {
    int id = next_id_++;
    if (destroyed() || !object().live() || !object().active_in_hierarchy()) return id;
    sequences_.push_back({id, std::make_unique<Sequence>(std::move(sequence))});
    Sequence* s = sequences_.back().sequence.get();
    s->advance(world().clock.time());
    return id;
}

void Behaviour::stop_sequence(int id) {
    for (auto& r : sequences_)
        if (r.id == id) r.sequence->stop();
}

void Behaviour::stop_all_sequences() {
    // Only marked: this may be called from inside one of the steps.
    for (auto& r : sequences_) r.sequence->stop();
}

int Behaviour::repeat(double interval, std::function<void()> fn) {
    return run(Sequence{}.wait(interval).then(std::move(fn)).forever());
}

void Behaviour::resume_sequences(double now) {
    std::erase_if(sequences_, [](const Running& r) { return r.sequence->done(); });
    // Index loop and a size taken up front: steps may start new sequences,
    // which have already run their first steps in run().
    std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count && i < sequences_.size(); ++i) {
        Sequence* s = sequences_[i].sequence.get();
        if (!s->done()) s->advance(now);
        if (destroyed()) return;
    }
}

}  // namespace lq
