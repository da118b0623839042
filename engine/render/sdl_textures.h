#pragma once
// The GPU copies of textures for the SDL renderer: each Texture's pixels
// uploaded once and again only when its version changes, in the views the
// drawing needs (the picture itself, its straight colour for materials, its
// mask coverage for sprite masks), render targets, and scratch targets for
// masking. A texture that goes away takes its copies with it.
#include <cstdint>
#include <map>
#include <unordered_set>

#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lq {

class SdlTextures : private GpuOwner {
  public:
    explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;
    ~SdlTextures();

    // Premultiplied pixels as they are; a render target itself.
    SDL_Texture* picture(const Texture& texture);
    // Whether the picture, as last uploaded, has no transparent texel.
    bool opaque(const Texture& texture) const;
    // Straight colour, what materials read; a render target itself.
    SDL_Texture* straight(const Texture& texture);
    // Alpha remapped by a sprite mask's cutoff.
    SDL_Texture* mask(const Texture& texture, float cutoff);

    // Makes `texture` a render target of its size; false when SDL cannot.
    bool make_target(Texture& texture);
    // A target of w x h for intermediate results. Each slot holds one at a
    // time (made again when the size asked for changes), so users that
    // nest or differ in size take different slots.
    SDL_Texture* scratch(int width, int height, int slot);
    // A scratch target of at least w x h in `slot`, kept while it is big
    // enough (its size goes to held_w, held_h): pages whose contents change
    // size a little from frame to frame are not made again each time.
    SDL_Texture* scratch_at_least(int width, int height, int slot, int& held_w, int& held_h);

  private:
    struct Copies;
    void release(const Texture& texture) override;
    Copies& copies_of(const Texture& texture);
    SDL_Texture* upload(SDL_Texture*& slot, std::uint64_t& slot_version, const Texture& texture,
                        const std::uint8_t* pixels);

    SDL_Renderer* renderer_;
    std::unordered_set<const Texture*> owned_;
    struct Scratch {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::map<int, Scratch> scratch_;
};

}  // namespace lq
