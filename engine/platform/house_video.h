#pragma once
// A house rewarded video on screen: a full-screen overlay over the running
// screen that plays the video's slides for its length with a countdown to
// the reward, a progress bar and a close button. done(true) is called the
// moment the video has played to its end (the overlay then closes by
// itself); done(false) when the player closes it early, when the screen is
// left while it plays, or when there is no screen to play on. done is
// called exactly once, always on the main thread.
#include <functional>
#include <string>

namespace lq {

class AssetLibrary;
class Engine;
struct HouseVideo;
struct HouseVideoArt;

void play_house_video(Engine& engine, AssetLibrary& assets, const HouseVideo& video,
                      const HouseVideoArt& art, const std::string& network,
                      std::function<void(bool watched)> done);

}  // namespace lq
