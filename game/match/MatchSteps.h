#pragma once
// The line under the level's name that tells what the open step of match
// play asks.
namespace match_step {
constexpr const char* kShape = "Find the nail shape of the hint";
constexpr const char* kChooseNail = "Tap a nail to decorate it";
constexpr const char* kPolish = "Paint the nail in the hint's colour, then tap Done";
constexpr const char* kPattern = "Choose the hint's pattern, its colour and its size";
constexpr const char* kSticker = "Drag the hint's sticker onto its glowing spot";
constexpr const char* kComplete = "Level complete!";
}  // namespace match_step
