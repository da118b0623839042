// The native panel as the level list shows it, filled with each house
// advertisement: the headline, on one line or two, keeps clear of the
// advertiser's line, and the panel's divider runs between them, through
// neither, at the screens players have.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/render/drawn_coverage.h"
#include "engine/runtime/engine.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"

namespace {

long shared(const lq::Coverage& a, const lq::Coverage& b) {
    long n = 0;
    for (int y = a.top(); y < a.top() + a.height(); ++y)
        for (int x = a.left(); x < a.left() + a.width(); ++x) n += a.at(x, y) && b.at(x, y);
    return n;
}

TEST(NativeAdLayout, TheHeadlineKeepsClearOfTheAdvertiserAndTheDivider) {
    std::ifstream file(LACQUER_ASSET_DIR "/ads/house.json");
    nlohmann::json house = nlohmann::json::parse(file);
    lq::Engine engine;
    engine.log.set_echo(false);
    lq::AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    lq::SdlTextRasterizer text{engine.log};
    engine.provide<lq::AssetLibrary>(&assets);
    engine.provide<lq::TextRasterizer>(&text);
    lq::SceneLoadResult loaded =
        lq::load_scene_file(LACQUER_ASSET_DIR "/scenes/match_select.json", 6, engine);
    ASSERT_EQ(loaded.error, "");
    engine.open_scene(std::move(loaded.scene));
    lq::Object& panel = *engine.find("Native_Ad");
    panel.set_active(true);
    auto* headline = engine.find("Ad_Headline")->get<lq::Text>();
    auto* advertiser = engine.find("Ad_Advertiser")->get<lq::Text>();
    for (auto [w, h] : {std::pair{1280, 720}, {2400, 1080}, {800, 600}}) {
        engine.camera.set_screen(w, h);
        for (const nlohmann::json& ad : house["native"]) {
            const std::string line = ad["headline"].get<std::string>();
            SCOPED_TRACE(line + " at " + std::to_string(w));
            headline->text = line;
            advertiser->text = ad["advertiser"].get<std::string>();
            lq::Coverage top(engine.camera), bottom(engine.camera), divider(engine.camera);
            lq::add_drawn(engine.camera, *headline, top);
            lq::add_drawn(engine.camera, *advertiser, bottom);
            ASSERT_GT(top.count(), 0);
            ASSERT_GT(bottom.count(), 0);
            EXPECT_EQ(shared(top, bottom), 0);
            // The divider: across the panel's middle, from a quarter of it in
            // to two thirds (where the picture draws it), 2 canvas units thick.
            std::optional<lq::Rect> r = lq::ui_world_rect(panel);
            ASSERT_TRUE(r);
            const float span = r->max.x - r->min.x;
            const float mid = r->center().y, thick = 0.02f;
            for (float x = r->min.x + span * 290 / 1200; x < r->min.x + span * 800 / 1200;
                 x += 0.005f)
                for (float y = mid - thick; y <= mid + thick; y += 0.005f) {
                    lq::Vec2 p = engine.camera.world_to_screen({x, y});
                    divider.set(static_cast<int>(p.x), static_cast<int>(p.y));
                }
            EXPECT_EQ(shared(top, divider), 0) << "the divider runs through the headline";
            EXPECT_EQ(shared(bottom, divider), 0) << "the divider runs through the advertiser";
        }
    }
}

}  // namespace
