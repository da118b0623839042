// The one translation unit that holds stb_image and stb_image_write. The
// decoder's blocks come through DecodeTarget, which can lend it the
// memory a picture is kept in.
#include "engine/render/decode_target.h"

#define STBI_MALLOC(bytes) lq::DecodeTarget::allocate(bytes)
#define STBI_REALLOC(block, bytes) lq::DecodeTarget::reallocate(block, bytes)
#define STBI_FREE(block) lq::DecodeTarget::release(block)
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
