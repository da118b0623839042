#pragma once
// The loading bar that the consent splash and the loading screen both play:
// "DepthMask" slides right in four steps to uncover the bar while "Dot1",
// "Dot2" and "Dot3" slide into place one after another. The two screens
// differ only in the pause between the middle steps, which makes the bar
// last 5.5 s on the consent splash and 7 s on the loading screen.
#include <functional>

#include "engine/time/sequence.h"
#include "game/shell/SceneObjects.h"

namespace loading_bar {

constexpr double kConsentSplashPause = 1.5;
constexpr double kLoadingScreenPause = 2.0;

// The bar as a sequence for the script of `scene` to run; `done` is its
// last step.
lq::Sequence sequence(const SceneLookup& scene, double pause, std::function<void()> done);

}  // namespace loading_bar
