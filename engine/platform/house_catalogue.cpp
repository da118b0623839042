/*
 * Turns the catalogue's JSON text into the structures the advertising backend plays from. The
 * reader goes from lists to entries to fields, passing down each entry's place so that a message
 * can name it. The caller's error string is also the failure flag, so it must be empty on entry:
 * the first problem fills it, lists stop there, and the whole result is dropped at the end, so
 * that no half-read catalogue gets out.
 */
#include "engine/platform/house_catalogue.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_syntax.h"

namespace lq {
namespace {

using nlohmann::json;

// Reads one catalogue, keeping the first problem: `where` names the entry
// (video_art, native[0], videos[1].slides[0]...), the message the field.
class Reader {
  public:
    Reader(const std::string& file, std::string& error) : file_(file), error_(error) {}

    bool failed() const { return !error_.empty(); }

    // The member `key` of `entry` if it is there and passes `is`; null when it
    // is missing, or wrong (which is said).
    const json* member(const json& entry, const std::string& where, const char* key,
                       bool (json::*is)() const, const char* kind) {
        // A JSON null counts as present, and so as wrong rather than missing. The pointer returned
        // leads into the parsed document and is good only as long as that lives.
        auto it = entry.find(key);
        if (it == entry.end()) return nullptr;
        if (((*it).*is)()) return &*it;
        fail(where, std::string("\"") + key + "\" must be " + kind);
        return nullptr;
    }

    std::string text(const json& entry, const std::string& where, const char* key, bool required) {
        const json* value = member(entry, where, key, &json::is_string, "a text");
        // Required means present: an empty string passes. A value of the wrong type was already
        // reported by member.
        if (!value && required && !failed())
            fail(where, std::string("needs the text \"") + key + "\"");
        return value ? value->get<std::string>() : std::string();
    }

    float number(const json& entry, const std::string& where, const char* key, float fallback) {
        const json* value = member(entry, where, key, &json::is_number, "a number");
        if (!value) return fallback;
        const double n = value->get<double>();
        // Checked as a double, before the cast to float. The limit itself is refused: 1e9 fails,
        // -999999999 passes.
        if (std::isfinite(n) && std::fabs(n) < 1e9) return static_cast<float>(n);
        fail(where, std::string("\"") + key + "\" is out of range");
        return fallback;
    }

    // An array of `least` to `most` numbers; empty when missing or wrong.
    std::vector<float> numbers(const json& entry, const std::string& where, const char* key,
                               std::size_t least, std::size_t most) {
        const json* value = member(entry, where, key, &json::is_array, "a list of numbers");
        if (!value) return {};
        std::vector<float> out;
        for (const json& n : *value)
            if (n.is_number() && std::isfinite(n.get<double>())) out.push_back(n.get<float>());
        // Unfit elements were left out above, so a difference in size reveals them: [1, "a"] has
        // two elements but gives one number, and the whole list is refused.
        if (out.size() == value->size() && out.size() >= least && out.size() <= most) return out;
        fail(where, std::string("\"") + key + "\" must be " + std::to_string(least) +
                        (least == most ? "" : " to " + std::to_string(most)) + " numbers");
        return {};
    }

    // The array `key` of objects (none when missing), each given with its
    // place to `each`.
    template <class Each>
    void objects(const json& entry, const std::string& where, const char* key, Each each) {
        // Builds places such as videos[1].slides[0] from the where "videos[1]" and the key
        // "slides". At the top level where is empty and the key stands alone.
        const std::string prefix = where.empty() ? std::string(key) : where + "." + key;
        const json* list = member(entry, where, key, &json::is_array, "a list");
        if (!list) return;
        // Entries after the first failure are not read, as their result would be dropped anyway.
        for (std::size_t i = 0; i < list->size() && !failed(); ++i) {
            const std::string place = prefix + "[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object())
                fail(place, "must be an object");
            else
                each((*list)[i], place);
        }
    }

    void fail(const std::string& where, const std::string& what) {
        // The message reads, after the file's name, like: native[0]: needs the text "url". Later
        // problems are ignored.
        if (!failed()) error_ = file_ + ": " + (where.empty() ? "" : where + ": ") + what;
    }

  private:
    const std::string& file_;
    std::string& error_;
};

HouseSlide::Picture read_picture(Reader& r, const json& p, const std::string& where) {
    HouseSlide::Picture picture;
    picture.sprite = r.text(p, where, "sprite", true);
    // A missing list comes back empty and leaves the Picture's own default, such as the size of
    // 100 by 100.
    if (auto v = r.numbers(p, where, "position", 2, 2); !v.empty()) picture.position = {v[0], v[1]};
    if (auto v = r.numbers(p, where, "size", 2, 2); !v.empty()) picture.size = {v[0], v[1]};
    picture.rotation = r.number(p, where, "rotation", 0);
    // Three numbers make an opaque colour: the fourth, alpha, becomes 1.
    if (auto v = r.numbers(p, where, "color", 3, 4); !v.empty())
        picture.color = {v[0], v[1], v[2], v.size() > 3 ? v[3] : 1};
    return picture;
}

HouseVideo read_video(Reader& r, const json& v, const std::string& where, std::string key) {
    HouseVideo video;
    video.key = std::move(key);
    video.title = r.text(v, where, "title", true);
    video.seconds = r.number(v, where, "seconds", 10);
    r.objects(v, where, "slides", [&](const json& s, const std::string& place) {
        HouseSlide slide;
        // Keys count from 1 while places count from 0, so slides[0] gets the key ending in
        // ".slide.1". The size is read before the push below, hence the added 1.
        slide.key = video.key + ".slide." + std::to_string(video.slides.size() + 1);
        slide.caption = r.text(s, place, "caption", true);
        r.objects(s, place, "pictures", [&](const json& p, const std::string& at) {
            slide.pictures.push_back(read_picture(r, p, at));
        });
        video.slides.push_back(std::move(slide));
    });
    // Reached by a missing list as well as an empty one; a problem found earlier stays the one
    // reported.
    if (video.slides.empty()) r.fail(where, "needs slides");
    return video;
}

}  // namespace

HouseCatalogue parse_house_catalogue(const std::string& text, const std::string& file,
                                     std::string& error) {
    // The false turns exceptions off: bad text gives a discarded value, and json_syntax_error
    // supplies the reason for the message.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = file + ": not valid JSON (" + json_syntax_error(text) + ")";
        return {};
    }
    if (!doc.is_object()) {
        error = file + ": expected a JSON object, found " + std::string(doc.type_name());
        return {};
    }
    Reader r(file, error);
    HouseCatalogue out;
    if (const json* art = r.member(doc, "", "video_art", &json::is_object, "an object")) {
        const std::string where = "video_art";
        // Filled by position, so the order must match HouseVideoArt. None is required: a missing
        // name stays empty.
        out.video_art = {r.text(*art, where, "backdrop", false),
                         r.text(*art, where, "close", false),
                         r.text(*art, where, "countdown_track", false),
                         r.text(*art, where, "countdown_ring", false)};
    }
    r.objects(doc, "", "native", [&](const json& n, const std::string& where) {
        HouseNative ad;
        ad.key = "ads.native." + std::to_string(out.natives.size() + 1);
        ad.headline = r.text(n, where, "headline", true);
        ad.call_to_action = r.text(n, where, "call_to_action", true);
        ad.advertiser = r.text(n, where, "advertiser", true);
        ad.url = r.text(n, where, "url", true);
        ad.adchoices_url = r.text(n, where, "adchoices_url", true);
        ad.icon = r.text(n, where, "icon", true);
        ad.adchoices = r.text(n, where, "adchoices", true);
        out.natives.push_back(std::move(ad));
    });
    r.objects(doc, "", "videos", [&](const json& v, const std::string& where) {
        out.videos.push_back(
            read_video(r, v, where, "ads.video." + std::to_string(out.videos.size() + 1)));
    });
    // A document of {} is valid: it gives an empty catalogue and no error.
    return r.failed() ? HouseCatalogue{} : out;
}

}  // namespace lq
