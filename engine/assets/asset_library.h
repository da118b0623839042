#pragma once
// Sprites, sounds and fonts by name. Sprites come from the PNGs the build
// rendered (one per SVG, named by its stem) with the pivot and pixels per
// unit of assets/art/sprites.json; a name with no picture gives a magenta
// placeholder and one log line, never a crash. Without sprites.json every
// sprite would be drawn at a made-up size, so a run refuses to start
// (layouts_error) rather than show that. The placeholder keeps the
// name it was asked for, so scripts that compare sprite names still work
// while a picture is missing.
//
// A sprite's pixels are read when first drawn, not when a scene names it,
// and the drawing backend lets them go once it holds its copy. When another
// scene opens, the pictures it does not name are let go altogether (here
// and in the backends); one drawn again later (by an object kept across
// loads) is read again then.
//
// A platform that fetches files while the game runs (a web page, most of
// whose files follow its first frame) says which are still on their way
// (`set_arrival`): a scene waits for its file (SceneManager::arrived), and
// music asked for before its file waits for it.
//
// The pictures a first frame needs can be read ahead on threads of their
// own (`read_ahead`) while the window opens; the first frame then takes
// them as they are. What the first scene change finds untaken is let go.
//
// A sprite with a word drawn in it has a picture per language the game
// speaks, NAME@CODE (Button_Next@de), shown in its stead, under its name,
// while the game speaks that language; each is the English one's size.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/picture_read_ahead.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace lq {

class Log;

class AssetLibrary {
  public:
    AssetLibrary(std::string source_dir, std::string built_dir, Log& log);

    // Why sprites.json could not be read as a whole, naming the file; ""
    // when it was. A bad entry alone is logged and passed over.
    const std::string& layouts_error() const { return layouts_error_; }

    // `scene`: the name of the scene that names it, if any, so that its
    // picture is kept while that scene is open.
    const Sprite* sprite(const std::string& name, const std::string& scene = "");
    bool has_sprite(const std::string& name) const;
    const Sprite& placeholder();
    // The PNG a sprite's picture is read from, in the language spoken.
    std::string picture_path(const std::string& name) const { return sprite_path(name); }
    // Path of a sound's file (WAV or OGG), "" when there is none.
    std::string sound_path(const std::string& name) const;
    // Whether a file is on its way: `coming` answers for the platform that
    // fetches files; without one every file is here or never will be.
    using Arrival = std::function<bool(const std::string& path)>;
    void set_arrival(Arrival coming) { coming_ = std::move(coming); }
    bool coming(const std::string& path) const { return coming_ && coming_(path); }
    // Path of a sound's file that is still on its way, "" when none is.
    std::string coming_sound_path(const std::string& name) const;
    // Path of a font's TTF file, "" when there is none.
    std::string font_path(const std::string& name) const;
    const std::string& source_dir() const { return source_dir_; }
    const std::string& built_dir() const { return built_dir_; }
    // Lets go of every picture that the scene called `scene` (the one now
    // open) did not name; forgets what closed scenes named.
    void keep_only_for(const std::string& scene);
    // Starts reading the pictures of the sprites `names` on up to `threads`
    // threads, for whatever first needs their pixels; names with no picture
    // are passed over. `shrink` makes each a smaller copy there too, for a
    // backend that takes one (Texture::take_smaller).
    void read_ahead(const std::vector<std::string>& names, int threads,
                    PictureReadAhead::Shrinker shrink = nullptr);
    // Shows each worded sprite's picture for `code` ("" or "en": the
    // English), at once where the sprite is already shown.
    void set_language(const std::string& code);
    // Lets go of what was read ahead and not yet taken.
    void end_read_ahead() { read_ahead_.reset(); }
    // Every texture loaded so far, for the drawing backend to upload.
    const std::map<std::string, std::unique_ptr<Texture>>& textures() const { return textures_; }

  private:
    // What sprites.json says about one sprite.
    struct Layout {
        Vec2 pivot{0.5f, 0.5f};
        float pixels_per_unit = 180;
        bool tiles = false;
    };
    void read_layouts();
    Layout layout_of(const std::string& name) const;
    std::string sprite_path(const std::string& name) const;

    bool has_words_in(const std::string& name, const std::string& language) const;

    std::string source_dir_, built_dir_;
    std::string language_;
    Log& log_;
    std::string layouts_error_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::map<std::string, std::unique_ptr<Sprite>> sprites_;
    std::unique_ptr<Texture> placeholder_texture_;
    std::unique_ptr<Sprite> placeholder_sprite_;
    std::map<std::string, Layout> layouts_;
    std::map<std::string, std::set<std::string>> named_by_;  // scene name -> sprite names
    std::shared_ptr<PictureReadAhead> read_ahead_;
    Arrival coming_;
};

}  // namespace lq
