/*
 * Turns a sprite's name into a picture with its layout, and finds the files of sounds and fonts.
 * The layouts are read once, at construction; sprite() then joins one to a texture opened for its
 * size alone and keeps the result by name, so later calls give the same object. Pixels come later,
 * through callbacks that open_png puts on the texture: they try the read-ahead first, then the
 * file. Paths depend on the language set at the time, and a texture knows only the read-ahead that
 * existed when it was opened, so set_language and read_ahead belong before the sprites they are
 * meant to serve.
 */
#include "engine/assets/asset_library.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/startup_trace.h"
#include "engine/render/renderer.h"

namespace lq {
namespace {

bool is_file(const std::string& path) {
    // With an error code a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Premultiplied so that filtering and blending never pull in the colour of
// transparent pixels. Safe on any thread.
bool read_premultiplied(const std::string& path, Image& image) {
    if (!read_png(path, image)) return false;
    std::vector<std::uint8_t>& px = image.rgba;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        unsigned a = px[i + 3];
        if (a == 255) continue;  // most of a backdrop: nothing to scale
        // Adding 127 before the division rounds to the nearest value: 201 at alpha 128 is 100.89
        // and becomes 101, where plain division would give 100.
        for (std::size_t c = 0; c < 3; ++c)
            px[i + c] = static_cast<std::uint8_t>((px[i + c] * a + 127) / 255);
    }
    return true;
}

// Fills `px` only on success. `ahead` may be null, and then the file is read here, on the caller's
// thread.
bool read_pixels(const std::string& path, const std::string& name, int width, int height,
                 PictureReadAhead* ahead, std::vector<std::uint8_t>& px) {
    Image image;
    // A file rewritten since it was read ahead is read again.
    bool taken =
        ahead && ahead->take(path, image) && image.width == width && image.height == height;
    if (!taken) {
        startup_mark("picture: reading", name.c_str());
        if (!read_premultiplied(path, image)) return false;
        startup_mark("picture: read", name.c_str());
    }
    // The sprite's region was set from the size found at opening, so pixels of another size would
    // not fit it.
    if (image.width != width || image.height != height) return false;
    px = std::move(image.rgba);
    return true;
}

// Only the size now; the pixels are read when something first needs them
// (a backend drawing it), so a screen costs the memory of what it shows.
std::unique_ptr<Texture> open_png(const std::string& path, const std::string& name, Log& log,
                                  std::weak_ptr<PictureReadAhead> read_ahead) {
    auto texture = std::make_unique<Texture>();
    // A null result tells the caller that there is no usable PNG; nothing is logged here, since
    // sprite() and set_language() word it differently.
    if (!read_png_size(path, texture->width, texture->height)) return nullptr;
    texture->name = name;
    int w = texture->width, h = texture->height;
    // The callback copies the path and name but refers to the log, which must outlive the texture.
    // The weak pointer lets the library drop the read-ahead while textures still hold their
    // callbacks.
    texture->reread = [path, name, w, h, &log, read_ahead](std::vector<std::uint8_t>& px) {
        // The temporary from lock() lives until read_pixels returns, so the read-ahead cannot be
        // destroyed in the middle of the call.
        if (read_pixels(path, name, w, h, read_ahead.lock().get(), px)) return true;
        log.once("assets: cannot read the picture " + path + " (damaged or cut short)");
        return false;
    };
    // A file rewritten at another size since it was read ahead is read again.
    texture->take_smaller = [path, w, h, read_ahead](float share, Texture::Smaller& out) {
        std::shared_ptr<PictureReadAhead> ahead = read_ahead.lock();
        return ahead && ahead->take_smaller(path, w, h, share, out);
    };
    return texture;
}

// Opaque magenta, which is the same premultiplied or not.
std::unique_ptr<Texture> magenta_texture() {
    auto texture = std::make_unique<Texture>();
    texture->name = "placeholder";
    texture->width = texture->height = 32;
    texture->pixels.resize(32 * 32 * 4);
    for (std::size_t i = 0; i < texture->pixels.size(); i += 4) {
        texture->pixels[i] = 255;
        texture->pixels[i + 1] = 0;
        texture->pixels[i + 2] = 255;
        texture->pixels[i + 3] = 255;
    }
    return texture;
}

}  // namespace

AssetLibrary::AssetLibrary(std::string source_dir, std::string built_dir, Log& log)
    : source_dir_(std::move(source_dir)), built_dir_(std::move(built_dir)), log_(log) {
    // Needs source_dir_ and log_, both set by now.
    read_layouts();
}

void AssetLibrary::read_layouts() {
    std::string path = source_dir_ + "/art/sprites.json";
    if (!is_file(path)) {
        layouts_error_ = "cannot read the sprites' sizes and pivots: " + path + " is missing";
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // With exceptions off a syntax error gives a discarded value, which is not an object and so
    // ends in the error below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        layouts_error_ = path + ": expected {\"Name\": {\"pivot\": [x, y], \"ppu\": n}}";
        return;
    }
    for (auto& [name, entry] : doc.items()) {
        Layout layout;
        // Absent fields keep Layout's defaults. One bad field drops the whole entry, so that
        // sprite gets the defaults for everything, even for fields that were well formed.
        bool ok = entry.is_object();
        if (ok && entry.contains("pivot")) {
            const auto& p = entry["pivot"];
            ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            if (ok) layout.pivot = {p[0].get<float>(), p[1].get<float>()};
        }
        if (ok && entry.contains("ppu")) {
            ok = entry["ppu"].is_number() && entry["ppu"].get<float>() > 0;
            if (ok) layout.pixels_per_unit = entry["ppu"].get<float>();
        }
        if (ok && entry.contains("tiles")) {
            ok = entry["tiles"].is_boolean();
            if (ok) layout.tiles = entry["tiles"].get<bool>();
        }
        if (!ok) {
            log_.line("assets: " + path + ": " + name +
                      ": expected {\"pivot\": [x, y], \"ppu\": n > 0, \"tiles\": true|false}");
            continue;
        }
        layouts_[name] = layout;
    }
}

AssetLibrary::Layout AssetLibrary::layout_of(const std::string& name) const {
    auto it = layouts_.find(name);
    return it == layouts_.end() ? Layout{} : it->second;
}

bool AssetLibrary::has_words_in(const std::string& name, const std::string& language) const {
    // "" and "en" both mean the plain NAME.png, so neither is looked up with a suffix.
    return !language.empty() && language != "en" &&
           is_file(built_dir_ + "/sprites/" + name + "@" + language + ".png");
}

std::string AssetLibrary::sprite_path(const std::string& name) const {
    if (has_words_in(name, language_))
        return built_dir_ + "/sprites/" + name + "@" + language_ + ".png";
    return built_dir_ + "/sprites/" + name + ".png";
}

// Swaps textures inside the existing sprites, so pointers handed out by sprite() stay good.
void AssetLibrary::set_language(const std::string& code) {
    if (code == language_) return;
    const std::string before = language_;
    // Set before the loop, because sprite_path reads it.
    language_ = code;
    for (auto& [name, sprite] : sprites_) {
        // Checking the old language too brings back the plain picture when the new one has none:
        // from "de" to a language without NAME@CODE, the path is NAME.png.
        if (!has_words_in(name, before) && !has_words_in(name, code)) continue;
        const std::string path = sprite_path(name);
        auto texture = open_png(path, name, log_, read_ahead_);
        // The region is kept across the swap, so the new picture must match it exactly; otherwise
        // the old texture stays.
        const Vec2 size = sprite->region.max - sprite->region.min;
        if (!texture || texture->width != static_cast<int>(size.x) ||
            texture->height != static_cast<int>(size.y)) {
            log_.once("assets: " + path + " is not " + name +
                      "'s size; the sprite keeps its words");
            continue;
        }
        // Pointed at the new texture before the map entry is replaced, which destroys the old one.
        sprite->texture = texture.get();
        textures_[name] = std::move(texture);
    }
}

const Sprite& AssetLibrary::placeholder() {
    if (!placeholder_sprite_) {
        placeholder_texture_ = magenta_texture();
        placeholder_sprite_ = std::make_unique<Sprite>();
        placeholder_sprite_->name = placeholder_texture_->name;
        placeholder_sprite_->texture = placeholder_texture_.get();
        // 32 pixels at 32 to the unit draw as a square one unit wide.
        placeholder_sprite_->region = {{0, 0}, {32, 32}};
        placeholder_sprite_->pixels_per_unit = 32;
    }
    return *placeholder_sprite_;
}

const Sprite* AssetLibrary::sprite(const std::string& name, const std::string& scene) {
    // Noted before the early return, so a sprite first made for another scene is also kept for
    // this one.
    if (!scene.empty()) named_by_[scene].insert(name);
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
    std::string path = sprite_path(name);
    auto texture = open_png(path, name, log_, read_ahead_);
    auto sprite = std::make_unique<Sprite>();
    Layout layout = layout_of(name);
    sprite->name = name;
    sprite->pivot = layout.pivot;
    if (texture) {
        sprite->texture = texture.get();
        sprite->region = {
            {0, 0}, {static_cast<float>(texture->width), static_cast<float>(texture->height)}};
        sprite->pixels_per_unit = layout.pixels_per_unit;
        sprite->tiles = layout.tiles;
        textures_[name] = std::move(texture);
    } else {
        if (is_file(path))
            log_.once("assets: sprite \"" + name + "\": " + path + " is damaged or not a PNG");
        else
            log_.once("assets: no sprite \"" + name + "\" (looked for " + path + ")");
        // Only the texture, region and scale are borrowed; the name and pivot stay the sprite's
        // own. The shared texture is not put in textures_, so keep_only_for does not touch it.
        const Sprite& stand_in = placeholder();
        sprite->texture = stand_in.texture;
        sprite->region = stand_in.region;
        sprite->pixels_per_unit = stand_in.pixels_per_unit;
    }
    // A failed name is stored too, so asking again neither looks for the file nor logs.
    return (sprites_[name] = std::move(sprite)).get();
}

// Replaces any earlier read-ahead, whose destructor waits for the pictures its threads have begun.
void AssetLibrary::read_ahead(const std::vector<std::string>& names, int threads,
                              PictureReadAhead::Shrinker shrink) {
    std::vector<std::string> paths;
    for (const std::string& name : names)
        if (std::string path = sprite_path(name); is_file(path)) paths.push_back(path);
    // Runs on the read-ahead's threads, so it touches no member of the library.
    auto read = [](const std::string& path, Image& image) {
        bool read = read_premultiplied(path, image);
        startup_mark("picture: read ahead", std::filesystem::path(path).stem().c_str());
        return read;
    };
    read_ahead_ =
        std::make_shared<PictureReadAhead>(std::move(paths), read, threads, std::move(shrink));
}

// Textures stay in the map, so sprites keep valid pointers. A sprite named without a scene is in
// no set and is let go here unless this scene named it as well.
void AssetLibrary::keep_only_for(const std::string& scene) {
    read_ahead_.reset();
    // A scene that named nothing gets an empty set, and every picture is let go.
    const std::set<std::string>& kept = named_by_[scene];
    for (auto& [name, texture] : textures_)
        if (!kept.count(name)) texture->let_go();
    for (auto it = named_by_.begin(); it != named_by_.end();)
        it = it->first == scene ? std::next(it) : named_by_.erase(it);
}

// Once a sprite is made, the answer is whether its picture opened; before that, only whether the
// file exists, so a damaged PNG counts until sprite() tries it.
bool AssetLibrary::has_sprite(const std::string& name) const {
    if (auto it = sprites_.find(name); it != sprites_.end())
        return !placeholder_texture_ || it->second->texture != placeholder_texture_.get();
    return is_file(sprite_path(name));
}

std::string AssetLibrary::sound_path(const std::string& name) const {
    for (const char* ext : {".wav", ".ogg"}) {
        std::string path = source_dir_ + "/sounds/" + name + ext;
        // A file still on its way is passed over, so an .ogg already here is chosen while the .wav
        // is coming.
        if (!coming(path) && is_file(path)) return path;
    }
    return "";
}

std::string AssetLibrary::coming_sound_path(const std::string& name) const {
    for (const char* ext : {".wav", ".ogg"}) {
        std::string path = source_dir_ + "/sounds/" + name + ext;
        if (coming(path)) return path;
    }
    return "";
}

std::string AssetLibrary::font_path(const std::string& name) const {
    std::string path = source_dir_ + "/fonts/" + name + ".ttf";
    return is_file(path) ? path : "";
}

}  // namespace lq
