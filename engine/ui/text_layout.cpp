/*
 * Decodes UTF-8, breaks text into lines and blends glyph masks into an image, without knowing any
 * font. Line breaking works through the caller's width_of, and the even variant runs the plain one
 * repeatedly at different widths. The functions keep no state between calls; paint_coverage alone
 * changes something it is given, the target's pixels.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace lq {

// The lead byte's high bits tell how many bytes follow, and each of those adds six bits. E2 98 85
// has two to follow: 2, then 0x98, then 0x2605.
std::vector<char32_t> decode_utf8(const std::string& text) {
    std::vector<char32_t> out;
    std::size_t i = 0, n = text.size();
    while (i < n) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        char32_t cp = extra < 0 ? 0 : lead & (0x7F >> (extra == 0 ? 0 : extra + 1));
        // The last byte of the sequence must lie inside the text, or the loop below would read
        // past its end.
        bool ok = extra >= 0 && i + extra < n;
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a malformed sequence only one byte is skipped, so the rest is read afresh: E2
        // followed by 'A' gives U+FFFD and then 'A'.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// Fills each line greedily. At 10 pixels a character and a limit of 50, "aa bb cc" becomes "aa bb"
// and "cc". Empty text gives one empty line, and a final '\n' adds one.
std::vector<std::string> wrap_lines(const std::string& text, int max_width,
                                    const std::function<int(const std::string&)>& width_of) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        std::size_t word_start = 0;
        bool first = true;
        while (true) {
            std::size_t space = paragraph.find(' ', word_start);
            std::string word = paragraph.substr(
                word_start, space == std::string::npos ? std::string::npos : space - word_start);
            std::string candidate = first ? word : line + " " + word;
            // The first word is taken unmeasured, so an overlong word cannot leave an empty line
            // before it.
            if (first || max_width <= 0 || width_of(candidate) <= max_width) {
                line = std::move(candidate);
            } else {
                lines.push_back(std::move(line));
                line = std::move(word);
            }
            first = false;
            // Leaves before the addition below: npos + 1 wraps to 0 and would start the paragraph
            // again.
            if (space == std::string::npos) break;
            word_start = space + 1;
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> wrap_lines_evenly(const std::string& text, int max_width,
                                           const std::function<int(const std::string&)>& width_of) {
    std::vector<std::string> best = wrap_lines(text, max_width, width_of);
    if (max_width <= 0 || best.size() < 2) return best;
    // Fewer pixels never give fewer lines, so the narrowest width that
    // keeps the count is found by halving.
    int low = 1, high = max_width;
    // high keeps the line count throughout, while widths below low exceed it. low starts at 1
    // because 0 would mean no limit. At 10 pixels a character and a limit of 90, "aa bb cc dd"
    // first breaks as "aa bb cc" and "dd"; the search ends at 50, giving "aa bb" and "cc dd".
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (wrap_lines(text, mid, width_of).size() <= best.size())
            high = mid;
        else
            low = mid + 1;
    }
    return wrap_lines(text, high, width_of);
}

// x and y may be negative or the mask may overhang the target; pixels outside are skipped.
// Half-transparent red at full coverage over opaque white gives 255, 128, 128, 255. The clamps
// keep each sum within 255, so the casts to a byte cannot wrap.
void paint_coverage(Texture& target, int x, int y, int width, int height,
                    const std::uint8_t* coverage, int stride, Color color) {
    float a = std::clamp(color.a, 0.0f, 1.0f);
    float rgb[3] = {std::clamp(color.r, 0.0f, 1.0f) * a, std::clamp(color.g, 0.0f, 1.0f) * a,
                    std::clamp(color.b, 0.0f, 1.0f) * a};
    for (int row = 0; row < height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= target.height) continue;
        for (int col = 0; col < width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= target.width) continue;
            float cover = coverage[row * stride + col] / 255.0f;
            if (cover == 0) continue;
            std::uint8_t* px =
                &target.pixels[(static_cast<std::size_t>(ty) * target.width + tx) * 4];
            float src_a = a * cover;
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = static_cast<std::uint8_t>(
                    std::lround(rgb[ch] * cover * 255 + px[ch] * (1 - src_a)));
            px[3] = static_cast<std::uint8_t>(std::lround(src_a * 255 + px[3] * (1 - src_a)));
        }
    }
}

}  // namespace lq
