#include "engine/render/sdl/sdl_textures.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.h"

namespace lq {
namespace {

// Neither side points at the other: a picture that goes away leaves its GPU
// copies to the next sweep, and copies of pictures that live on stay.
TEST(RenderSdlTextures, CopiesOfPicturesThatAreGoneAreDroppedByTheSweep) {
    LQ_NEED_GPU(window);
    SdlTextures textures(window->renderer());
    Texture kept = testing::quadrants_texture(8);
    ASSERT_NE(textures.picture(kept), nullptr);
    {
        Texture gone = testing::stripes_texture(8);
        ASSERT_NE(textures.picture(gone), nullptr);
        ASSERT_NE(textures.straight(gone), nullptr);
        EXPECT_EQ(textures.copies_held(), 2u);
    }
    textures.sweep();
    EXPECT_EQ(textures.copies_held(), 1u);
    EXPECT_NE(textures.picture(kept), nullptr);
}

// Textures may outlive the backend that drew them: the next one starts afresh.
TEST(RenderSdlTextures, APictureOutlivesItsBackendAndIsUploadedAgainByTheNext) {
    LQ_NEED_GPU(window);
    Texture picture = testing::quadrants_texture(8);
    {
        SdlTextures first(window->renderer());
        ASSERT_NE(first.picture(picture), nullptr);
    }
    SdlTextures second(window->renderer());
    EXPECT_NE(second.picture(picture), nullptr);
    EXPECT_EQ(second.copies_held(), 1u);
}

}  // namespace
}  // namespace lq
