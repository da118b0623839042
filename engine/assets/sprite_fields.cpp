// A scene file names sprites; the asset library, which knows them by name,
// turns the names into its sprites. Render declares these codecs with its
// sprite type and leaves their definition to the library above it.
#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/scene/field_value.h"
#include "engine/scene/scene.h"

namespace lq {

bool FieldCodec<const Sprite*>::decode(const FieldValue& v, const Sprite*& out, LoadContext& ctx,
                                       std::string& error) {
    const nlohmann::json& j = v.json();
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        error = "expected a sprite name";
        return false;
    }
    AssetLibrary* library = ctx.world ? ctx.world->service<AssetLibrary>() : nullptr;
    if (!library) {
        error = "no asset library";
        return false;
    }
    out = library->sprite(j.get<std::string>(), ctx.scene ? ctx.scene->name() : "");
    return true;
}

bool FieldCodec<const Texture*>::decode(const FieldValue& v, const Texture*& out, LoadContext& ctx,
                                        std::string& error) {
    const Sprite* sprite = nullptr;
    if (!FieldCodec<const Sprite*>::decode(v, sprite, ctx, error)) return false;
    out = sprite ? sprite->texture : nullptr;
    return true;
}

}  // namespace lq
