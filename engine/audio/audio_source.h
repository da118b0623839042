#pragma once
// Plays one sound clip on its object: effects (WAV) and music (OGG) alike.
// It counts as playing for the clip's length (forever when looping), with
// or without a sound device, so headless runs keep the same timing.
#include <string>

#include "engine/scene/component.h"

namespace lq {

class AudioSource : public Component {
  public:
    std::string clip;  // sound name: the file stem under assets/sounds
    bool loop = false;
    float volume = 1.0f;
    bool play_on_awake = false;

    void play();
    void stop();
    bool is_playing() const;

    void awake() override;
    void on_destroy() override;

  private:
    double started_at_ = -1;
    double length_ = 0;
    int channel_ = -1;
};

}  // namespace lq
