#pragma once
// What the built-in advertising backend advertises, as read from the
// catalogue in the assets (ads/house.json): native advertisements and
// rewarded videos made of slides of the game's own pictures. Their words are
// the English; each has its key in the string tables by its place in the
// catalogue ("ads.native.2" + ".headline", "ads.video.1.slide.3"), so a
// house advertisement speaks the player's language as the game does.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lq {

struct HouseNative {
    std::string key;  // "ads.native.1", of its headline and call to action
    std::string headline, call_to_action, advertiser, url, adchoices_url;
    std::string icon, adchoices;  // sprite names
};

struct HouseSlide {
    struct Picture {
        std::string sprite;
        Vec2 position{0, 0};  // canvas units from the card's centre
        Vec2 size{100, 100};
        float rotation = 0;
        Color color{1, 1, 1, 1};
    };
    std::string key;  // its caption's: "ads.video.1.slide.1"
    std::string caption;
    std::vector<Picture> pictures;
};

struct HouseVideo {
    std::string key;  // "ads.video.1", of its title
    std::string title;
    double seconds = 10;
    std::vector<HouseSlide> slides;
};

// The overlay's own pictures (sprite names); any may be empty.
struct HouseVideoArt {
    std::string backdrop, close, countdown_track, countdown_ring;
};

struct HouseCatalogue {
    HouseVideoArt video_art;
    std::vector<HouseNative> natives;
    std::vector<HouseVideo> videos;
};

// The catalogue in the JSON text. Every field is checked for its type before
// it is read: one that is wrong empties the catalogue, and `error` names the
// file and the field.
HouseCatalogue parse_house_catalogue(const std::string& text, const std::string& file,
                                     std::string& error);

}  // namespace lq
