#include "engine/audio/audio_backend.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/assets/asset_library.h"

namespace lq {

double wav_seconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff file_size = in.tellg();
    in.seekg(0);
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE")
        return 0;
    std::uint32_t byte_rate = 0;
    while (in) {
        char id[4];
        std::uint32_t size = 0;
        if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) return 0;
        std::string chunk(id, 4);
        if (chunk == "fmt ") {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return 0;
            byte_rate = *reinterpret_cast<std::uint32_t*>(fmt + 8);
            // A rate or count no sound has is damage; the mixer's
            // converter sized its buffers from one (found by fuzzing).
            const std::uint16_t channels = *reinterpret_cast<std::uint16_t*>(fmt + 2);
            const std::uint32_t rate = *reinterpret_cast<std::uint32_t*>(fmt + 4);
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return 0;
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (chunk == "data") {
            // A length past the end of the file is damage, not hours of sound
            // (found by fuzzing the sounds: 4 KB that said 3.7 GB).
            if (static_cast<std::streamoff>(in.tellg()) + size > file_size) return 0;
            return byte_rate ? static_cast<double>(size) / byte_rate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

namespace {

std::uint64_t little_endian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// Read in one go: a byte at a time, the title's music took 2 ms of the
// first frame.
std::vector<unsigned char> whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0) return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

}  // namespace

// An Ogg Vorbis stream's length from its pages alone: the sample rate in
// the first page's identification header, and the last page's granule
// position (the samples played by its end). Nothing is decoded, so a
// damaged file costs no more than its reading (a decoder opening one
// found by fuzzing the sounds kept memory and wrote past it).
double ogg_seconds(const std::string& path) {
    const std::vector<unsigned char> file = whole_file(path);
    constexpr std::size_t page_header = 27;
    auto page_at = [&](std::size_t at) {
        return at + page_header <= file.size() && std::memcmp(&file[at], "OggS", 4) == 0 &&
               file[at + 4] == 0 && at + page_header + file[at + 26] <= file.size();
    };
    if (!page_at(0)) return 0;
    const std::size_t identification = page_header + file[26];
    if (identification + 16 > file.size() ||
        std::memcmp(&file[identification], "\x01vorbis", 7) != 0)
        return 0;
    const std::uint64_t rate = little_endian(&file[identification + 12], 4);
    if (rate < 1000 || rate > 384000) return 0;  // as for a WAV
    for (std::size_t at = file.size() - page_header; at > 0; --at) {
        if (!page_at(at)) continue;
        const std::uint64_t granule = little_endian(&file[at + 6], 8);
        if (granule == ~std::uint64_t{0} || granule > (std::uint64_t{1} << 53)) continue;
        return static_cast<double>(granule) / static_cast<double>(rate);
    }
    return 0;
}

std::string AudioBackend::path_of(const std::string& clip) const {
    return assets_ ? assets_->sound_path(clip) : std::string();
}

std::string AudioBackend::coming_path_of(const std::string& clip) const {
    return assets_ ? assets_->coming_sound_path(clip) : std::string();
}

double AudioBackend::clip_length(const std::string& clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    std::string path = path_of(clip);
    double seconds = 0;
    if (path.size() > 4 && path.substr(path.size() - 4) == ".ogg") {
        seconds = ogg_seconds(path);
    } else if (!path.empty()) {
        seconds = wav_seconds(path);
    }
    // Asked again once a file on its way has arrived.
    if (path.empty() && !coming_path_of(clip).empty()) return 0;
    lengths_[clip] = seconds;
    return seconds;
}

}  // namespace lq
