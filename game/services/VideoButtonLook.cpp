/*
 * Polls whether a rewarded video is available and retints the object's image only when the answer
 * changes.
 */
#include "game/services/VideoButtonLook.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_image.h"
#include "game/services/AdsManager.h"

void VideoButtonLook::start() {
    look();
    repeat(kLookEvery, [this] { look(); });
}

void VideoButtonLook::look() {
    const int available = AdsManager::IsRewardedVideoAvailable(engine()) ? 1 : 0;
    // The initial -1 equals neither answer, so the first look gets past this check and sets the
    // tint.
    if (available == known_) return;
    known_ = available;
    if (auto* image = object().get<lq::UiImage>())
        image->tint = available ? lq::Color{1, 1, 1, 1} : kUnavailable;
}

LQ_REGISTER(VideoButtonLook) {}
