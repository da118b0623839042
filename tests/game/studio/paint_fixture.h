#pragma once
// A polish surface on a bare engine: a 64 x 48 canvas (0.64 x 0.48 units)
// at the centre of a 1280 x 720 screen (120 pixels per unit), painted on
// the CPU canvas (or the backend given), and a mode script that records what the surface asks of
// it. Points are given in canvas texels and turned into screen points the
// way a finger would touch them.
#include <memory>
#include <string>

#include "engine/input/pointer_event.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/studio/PaintHost.h"
#include "game/studio/RenderTexturePainter.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/fixture.h"

namespace studio_testing {

// A hard round tip: full alpha inside the disc, a rim of one texel.
inline lq::Texture hard_tip(int size) {
    return lq::testing::make_texture("hard tip", size, size, [size](int x, int y) {
        float r = size / 2.0f, dx = x + 0.5f - r, dy = y + 0.5f - r;
        float edge = r - 0.5f - std::sqrt(dx * dx + dy * dy);
        return lq::Color{1, 1, 1, std::clamp(edge + 0.5f, 0.0f, 1.0f)};
    });
}

class FakeModeScript : public lq::Component, public PaintHost {
  public:
    std::string mode = design_mode::kFree;
    lq::Object* brush = nullptr;
    bool paint_helper = false;

    std::string_view paint_mode() const override { return mode; }
    lq::Object* paint_brush() const override { return brush; }
    void set_paint_helper(bool painted) override { paint_helper = painted; }
};

struct PaintFixture : lq::testing::EngineFixture {
    static constexpr int kW = 64, kH = 48;
    lq::CpuOffscreen cpu;
    lq::Offscreen* offscreen;
    lq::Texture tip = hard_tip(16);
    lq::Object& surface = scene->create("Polish");
    RenderTexturePainter& painter = surface.add<RenderTexturePainter>();
    lq::Object& brush = scene->create("Brush");
    FakeModeScript& mode_script = scene->create("Mode").add<FakeModeScript>();

    explicit PaintFixture(lq::Offscreen* backend = nullptr) : offscreen(backend ? backend : &cpu) {
        engine.provide<lq::Offscreen>(offscreen);
        engine.camera.set_screen(1280, 720);
        GameManager::Instance().mode = design_mode::kFree;
        mode_script.brush = &brush;
        brush.set_active(false);
        painter.m_canvasWidth = kW;
        painter.m_canvasHeight = kH;
        painter.paintType = PaintType::DrawLine;
        painter.penTex = &tip;
    }
    ~PaintFixture() { GameManager::Instance().mode.clear(); }

    // The screen point over canvas texel t of an unturned surface at the origin.
    lq::Vec2 screen_at(lq::Vec2 t) const {
        lq::Vec2 local{(t.x - kW / 2.0f) / 100, (kH / 2.0f - t.y) / 100};
        return engine.camera.world_to_screen(surface.transform().world_matrix().apply(local));
    }
    // The pointer as the router tells it, over canvas texel t.
    lq::PointerEvent at(lq::Vec2 t) const {
        lq::Vec2 local{(t.x - kW / 2.0f) / 100, (kH / 2.0f - t.y) / 100};
        lq::Vec2 world = surface.transform().world_matrix().apply(local);
        return {engine.camera.world_to_screen(world), {world.x, world.y, 0}};
    }

    std::vector<std::uint8_t> canvas_rows_from_top() {
        lq::Image image;
        EXPECT_TRUE(offscreen->read(painter.renderTexture()->texture(), image));
        return image.rgba;
    }
    std::array<int, 4> texel(lq::Vec2 t) {
        std::vector<std::uint8_t> px = canvas_rows_from_top();
        const std::uint8_t* p =
            px.data() + (static_cast<std::size_t>(t.y) * kW + static_cast<std::size_t>(t.x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    int painted_texels() {
        int n = 0;
        std::vector<std::uint8_t> px = canvas_rows_from_top();
        for (std::size_t i = 3; i < px.size(); i += 4) n += px[i] != 0;
        return n;
    }
};

}  // namespace studio_testing
