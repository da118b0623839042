#pragma once
// The GPU copies of textures for the SDL renderer: each Texture's pixels
// uploaded once and again only when its version changes, in the views the
// drawing needs (the picture itself, its straight colour for materials, its
// mask coverage for sprite masks), render targets, and scratch targets for
// masking. Copies are kept by the texture's live id; those of textures that
// have gone are destroyed by the next sweep (each frame, and whenever a
// new texture is first seen).
//
// What a frame draws decides how much is held: a picture drawn smaller than
// its pixels is held smaller, and one drawn larger for a while (the studio's
// zoom on a nail) goes back down once the frames have drawn it small for
// kSettleFrames. The wait keeps a zoom in and out from uploading anything
// again at every step. Copies of pictures no frame has drawn lately go
// before the next upload, so what closed makes room for what opens.
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lq {

class SdlTextures {
  public:
    explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;
    ~SdlTextures();

    // Premultiplied pixels as they are; a render target itself. A copy
    // held smaller (below) is as good as any.
    SDL_Texture* picture(const Texture& texture);
    // The same, with only as many texels as `detail` (the most screen pixels
    // per texel it is drawn at) needs, rounded up to an eighth of its own:
    // a picture drawn smaller than its pixels is held smaller. Drawn later
    // with a little more detail than its copy has (a zoom passing it), it is
    // uploaded again whole; with far more at once (shown again somewhere
    // larger), at what it is drawn at; with less for kSettleFrames, again at
    // what those frames needed.
    SDL_Texture* picture(const Texture& texture, float detail);
    // Whether a copy of the picture as it is now is held, at any detail.
    bool holds_picture(const Texture& texture) const;
    // The copy picture(texture, detail) would upload, made on any thread
    // from the picture's pixels: none (`out` empty) when it is the picture whole.
    static void shrink_ahead(const Image& picture, float detail, Texture::Smaller& out);
    // Whether the picture, as last uploaded, has no transparent texel.
    bool opaque(const Texture& texture) const;
    // Its opaque core as last uploaded (see opaque_core.h); empty when none.
    Rect core(const Texture& texture) const;
    // Straight colour, what materials read; a render target itself.
    SDL_Texture* straight(const Texture& texture);
    // Alpha remapped by a sprite mask's cutoff, held as small as `detail`
    // allows, as pictures are, and going back down as they do.
    SDL_Texture* mask(const Texture& texture, float cutoff, float detail = 0);
    // Whether its mask coverage for `cutoff` as it is now is held, at any detail.
    bool holds_mask(const Texture& texture, float cutoff) const;

    // Makes `texture` a render target of its size; false when SDL cannot.
    bool make_target(Texture& texture);
    // A target of w x h for intermediate results. Each slot holds one at a
    // time (made again when the size asked for changes), so users that
    // nest or differ in size take different slots.
    SDL_Texture* scratch(int width, int height, int slot);
    // A scratch target of at least w x h in `slot`, kept while it is big
    // enough (its size goes to held_w, held_h): pages whose contents change
    // size a little from frame to frame are not made again each time. Once
    // too small, it is made again at the largest it may be, most_w x most_h:
    // SDL's GL renderers keep a framebuffer for each size a target ever had,
    // holding the last target of that size, so every size a slot passes
    // through would stay in memory.
    SDL_Texture* scratch_at_least(int width, int height, int most_w, int most_h, int slot,
                                  int& held_w, int& held_h);
    // Destroys the target a slot holds.
    void drop_scratch(int slot);
    // Destroys the copies of textures that are gone.
    void sweep();
    std::size_t copies_held() const { return copies_.size(); }

    // How many frames a copy waits, held larger than the frames need,
    // before it is made smaller. Copies made smaller in a frame are few
    // (each reads its picture's file again): the rest wait for the next.
    static constexpr int kSettleFrames = 90;
    static constexpr int kFallsPerFrame = 1;
    // Before a frame uploads a copy, the copies of pictures no frame drew
    // for this many frames are let go (read again when next drawn): a page,
    // a nail view or a popup that closed makes room for what opens instead
    // of both being held at once.
    static constexpr int kUnseenFrames = 10;
    // A sweep or a making of room that lets go of this much (a screen or a
    // page that closed) gives the heaps' free pages back too, before what
    // opens is read (give_back_freed_pages).
    static constexpr std::size_t kGiveBackFrom = 1 << 20;
    // Starts a frame: the count the waits above go by.
    void next_frame();
    // Notes that this frame draws `texture`, before any upload of the frame
    // lets unseen copies go.
    void drawing(const Texture& texture);
    // Whether a copy was made smaller since next_frame(): a kept frame
    // shows it as drawn from the larger one.
    bool fell_this_frame() const { return falls_ > 0; }

  private:
    // The share of a texture's size a copy holds in each direction, and
    // whether the frames lately would do with less.
    struct Held {
        float share = 1;
        // What it was held at before a drawing larger made it larger: not
        // drawn at all for a while (the nails the zoom hides), it is let go
        // and read again at the size it is next drawn at.
        float rest = 1;
        float most = 0;           // the most detail asked since `since`
        std::int64_t since = -1;  // the first frame that asked for less; -1: none did
        std::int64_t drawn = 0;   // the last frame that asked for it
    };
    struct Copies {
        SDL_Texture* target = nullptr;
        SDL_Texture* picture = nullptr;
        SDL_Texture* straight = nullptr;
        SDL_Texture* mask = nullptr;
        std::uint64_t picture_version = 0, straight_version = 0, mask_version = 0;
        float mask_cutoff = -1;
        Held picture_held, mask_held;
        bool opaque = false;  // of the picture as last uploaded
        Rect core{{1, 1}, {0, 0}};
    };
    // Whether a copy held as `held` has the detail asked for.
    static bool serves(const Held& held, float detail);
    // Notes `detail` asked of a copy held as `held`; true when the copy is
    // due to be made again smaller.
    bool due_to_fall(Held& held, float detail);
    // How a copy made at `share` is held, after one held as `was`.
    Held held_at(const Held& was, float share) const;
    // Lets go of a copy made whole for a zoom and not drawn since kSettleFrames.
    void drop_if_unseen(SDL_Texture*& copy, const Held& held);
    // Lets go of the copies not drawn for kUnseenFrames, once a frame.
    void make_room();
    Copies& copies_of(const Texture& texture);
    const Copies* find(const Texture& texture) const;
    Copies* find(const Texture& texture);
    // The bytes they held.
    static std::size_t destroy_copies(Copies& copies);
    // Notes whether pixels about to be uploaded as the picture are opaque, and where.
    static void note_opacity(Copies& copies, const std::uint8_t* pixels, int width, int height,
                             bool opaque);
    SDL_Texture* upload(SDL_Texture*& slot, std::uint64_t& slot_version, const Texture& texture,
                        const std::uint8_t* pixels, int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Copies> copies_;  // by live id
    struct Scratch {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::map<int, Scratch> scratch_;
    std::int64_t frame_ = 0;
    std::int64_t room_made_ = -1;  // the frame make_room() last ran in
    int falls_ = 0;
};

}  // namespace lq
