// The rewarded video's design cards carry no empty label: the caption under
// them names the design, so no wide blank white band is left in a card's
// lower part, where a label would sit.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/renderer.h"

namespace {

TEST(VideoCardArt, NoCardShowsAnEmptyWhiteLabel) {
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "Ad_Video_Card_" + std::to_string(n);
        lq::Image card;
        ASSERT_TRUE(lq::read_png(LACQUER_BUILT_ASSET_DIR "/sprites/" + name + ".png", card))
            << name;
        int widest = 0;
        for (int y = card.height * 2 / 3; y < card.height; ++y) {
            int run = 0;
            for (int x = 0; x < card.width; ++x) {
                const std::uint8_t* p = card.rgba.data() + (y * card.width + x) * 4;
                const bool white = p[0] >= 250 && p[1] >= 250 && p[2] >= 250 && p[3] >= 250;
                run = white ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        EXPECT_LT(widest, card.width / 2) << name << ": a blank white band";
    }
}

}  // namespace
