// The studio's backgrounds keep their decorations (bottles, cotton pads,
// flowers, leaves) out from behind the buttons: under the face of every
// button a page of free mode or match play shows, each of the four
// backgrounds is all but one plain colour. Judged from the background's own
// pixels, on the whole hand, the pages of an open nail and the final screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/match/Match_Mode_Script.h"
#include "tests/game/match/match_screen.h"
#include "tests/game/studio/free_screen.h"

namespace {

using studio_test::FreeScreen;

// What of the background lies under a button face: the share of its pixels
// that belong to something standing out from the face's middle colour. A
// bottle, a cotton pad, a leaf or a flower covers a good part of a face; the
// veins, studs, tile joints and twinkles of the pictures hardly any.
constexpr int kStandsOut = 90;  // summed over red, green and blue, of 765
constexpr int kLine = 2;        // texels either side: anything thinner is a line
constexpr double kBusiestShare = 0.005;
constexpr float kTexelsPerUnit = 120;  // the backgrounds' pixels

struct Backdrop {
    const lq::SpriteRenderer& bg;

    // The background's pixel (premultiplied, but the picture is opaque)
    // at a world point.
    std::array<int, 3> at(lq::Vec2 p) const {
        const lq::Sprite& s = *bg.sprite;
        const lq::Rect b = bg.world_bounds();
        const float u = (p.x - b.min.x) / (b.max.x - b.min.x);
        const float v = (b.max.y - p.y) / (b.max.y - b.min.y);
        const int x =
            std::clamp(static_cast<int>(s.region.min.x + u * (s.region.max.x - s.region.min.x)), 0,
                       s.texture->width - 1);
        const int y =
            std::clamp(static_cast<int>(s.region.min.y + v * (s.region.max.y - s.region.min.y)), 0,
                       s.texture->height - 1);
        const std::uint8_t* px =
            &s.texture->pixels[(static_cast<std::size_t>(y) * s.texture->width + x) * 4];
        return {px[0], px[1], px[2]};
    }

    // The share of the background's pixels inside the face's round that
    // belong to something standing out from the face's middle colour and
    // wider than a line: the tiles' joints, the quilting and the mats' rims
    // are thin, a bottle, a pad, a leaf or a flower is not.
    double busy_under(const lq::Rect& face) const {
        const lq::Vec2 c{(face.min.x + face.max.x) / 2, (face.min.y + face.max.y) / 2};
        const float r = std::min(face.max.x - face.min.x, face.max.y - face.min.y) / 2;
        const int n = static_cast<int>(2 * r * kTexelsPerUnit) + 1;
        std::vector<std::array<int, 3>> px(static_cast<std::size_t>(n * n));
        std::vector<bool> inside(px.size());
        std::vector<int> channel[3];
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const lq::Vec2 p{c.x - r + static_cast<float>(i) / kTexelsPerUnit,
                                 c.y - r + static_cast<float>(j) / kTexelsPerUnit};
                const std::size_t k = static_cast<std::size_t>(j * n + i);
                px[k] = at(p);
                inside[k] = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r;
                if (inside[k])
                    for (std::size_t ch = 0; ch < 3; ++ch) channel[ch].push_back(px[k][ch]);
            }
        std::array<int, 3> middle{};
        for (std::size_t ch = 0; ch < 3; ++ch) {
            auto mid = channel[ch].begin() + static_cast<long>(channel[ch].size() / 2);
            std::nth_element(channel[ch].begin(), mid, channel[ch].end());
            middle[ch] = *mid;
        }
        const auto stands_out = [&](int i, int j) {
            if (i < 0 || j < 0 || i >= n || j >= n) return false;
            const auto& p = px[static_cast<std::size_t>(j * n + i)];
            return std::abs(p[0] - middle[0]) + std::abs(p[1] - middle[1]) +
                       std::abs(p[2] - middle[2]) >
                   kStandsOut;
        };
        long busy = 0, all = 0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                if (!inside[static_cast<std::size_t>(j * n + i)]) continue;
                ++all;
                bool wide = true;
                for (int dj = -kLine; dj <= kLine && wide; ++dj)
                    for (int di = -kLine; di <= kLine && wide; ++di)
                        wide = stands_out(i + di, j + dj);
                busy += wide;
            }
        return all ? static_cast<double>(busy) / static_cast<double>(all) : 0;
    }
};

bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Every button face the page shows in the view, over each background.
void expect_plain_behind_buttons(studio_test::DesignScreen& s, const std::string& page) {
    lq::SpriteRenderer& bg = *s.named("Bg").get<lq::SpriteRenderer>();
    const lq::Sprite* shipped = bg.sprite;
    const lq::Vec2 half{lq::Camera::kWidth / 2, lq::Camera::kHeight / 2};
    const lq::Rect view{s.engine.camera.position - half, s.engine.camera.position + half};
    for (const char* name : {"bg-studio-1", "bg-studio-2", "bg-studio-3", "bg-studio-4"}) {
        bg.sprite = s.assets.sprite(name);
        ASSERT_TRUE(bg.sprite && bg.sprite->texture && bg.sprite->texture->pixels_ready()) << name;
        const Backdrop backdrop{bg};
        int faces = 0;
        s.engine.for_each_live_object([&](lq::Object& o) {
            const auto* face = o.get<lq::SpriteRenderer>();
            if (!face || !face->enabled() || !o.active_in_hierarchy() ||
                !ends_with(o.name(), "_Face"))
                return;
            const lq::Rect b = face->world_bounds();
            if (b.min.x < view.min.x || b.max.x > view.max.x || b.min.y < view.min.y ||
                b.max.y > view.max.y)
                return;  // parked off the screen
            ++faces;
            EXPECT_LT(backdrop.busy_under(b), kBusiestShare)
                << page << ": " << name << " has a decoration behind " << o.name();
        });
        EXPECT_GT(faces, 0) << page << ": no button face in the view";
    }
    bg.sprite = shipped;
}

TEST(PlainBehindButtons, NoDecorationOfAnyBackgroundLiesBehindAButtonOnAnyPage) {
    FreeScreen s;
    expect_plain_behind_buttons(s, "the whole hand");
    s.open_nail(0);
    expect_plain_behind_buttons(s, "polish page");
    s.tap("Pattern_Forward");
    s.seconds(1);
    expect_plain_behind_buttons(s, "pattern page");
    s.tap("Sticker_Forward");
    s.seconds(1);
    expect_plain_behind_buttons(s, "sticker page");
    s.back_to_hand();
    s.to_final_screen();
    expect_plain_behind_buttons(s, "the final screen");
}

TEST(PlainBehindButtons, NoDecorationOfAnyBackgroundLiesBehindAButtonInMatchPlay) {
    match_test::MatchScreen s;
    s.show_target_shape();
    s.seconds(0.5);
    expect_plain_behind_buttons(s, "match play, the whole hand");
    s.open_nail(0);
    expect_plain_behind_buttons(s, "match play, polish page");
    s.script().hand_back_btn();
    s.seconds(1.2);
    for (const lq::Ref<lq::Object>& star : s.script().nail_stars)
        star->get<lq::SpriteRenderer>()->set_enabled(true);
    s.seconds(1);
    expect_plain_behind_buttons(s, "match play, the level complete");
}

}  // namespace
