/*
 * Registers the backends a platform kind lists with the engine, each under the interface that game
 * code asks for.
 */
#include "engine/platform/platform.h"

#include "engine/audio/audio_backend.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/browser.h"
#include "engine/platform/photo_album.h"
#include "engine/platform/reachability.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text_rasterizer.h"

namespace lq {

void Platform::provide_services(Engine& engine) {
    const PlatformServices s = services();
    // Only the renderer is tested for null: without one the engine is given no Renderer, while the
    // rest are handed over every time.
    if (s.renderer) engine.provide<Renderer>(s.renderer);
    engine.provide<Offscreen>(&s.offscreen);
    engine.provide<AudioBackend>(&s.audio);
    engine.provide<TextRasterizer>(&s.text);
    engine.provide<Browser>(&s.browser);
    engine.provide<PhotoAlbum>(&s.album);
    engine.provide<Reachability>(&s.reachability);
    engine.provide<AdService>(&s.ads);
}

}  // namespace lq
