# Writes OUTPUT, a C++ source holding the bytes of the font INPUT as the
# program's built-in font (engine/ui/builtin_font.h).
#   cmake -DINPUT=font.ttf -DOUTPUT=builtin_font.cpp -P tools/embed_font.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Made by the build from assets/fonts/${name} (tools/embed_font.cmake).
#include \"engine/ui/builtin_font.h\"

namespace lq {
namespace {
const unsigned char font[] = {
${bytes}};
}  // namespace

std::span<const unsigned char> builtin_font() { return font; }

}  // namespace lq
")
