#pragma once
// A font compiled into the program (the build takes the interface's own,
// assets/fonts/Quicksand-Bold.ttf), so that every text is drawn even where
// the data's fonts are missing or unreadable: two blank buttons on the
// consent card cannot tell Accept from the privacy link.
#include <span>

namespace lq {

std::span<const unsigned char> builtin_font();

}  // namespace lq
