/*
 * Works out how long a clip lasts from its sound file and remembers the answer by clip name. The
 * path's ending picks the reader: Vorbis for ".ogg", a walk over RIFF chunks for the rest. Both
 * give 0 for a file they cannot read.
 */
#include "engine/audio/audio_backend.h"

#include <cstdint>
#include <fstream>

#include "engine/assets/asset_library.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace lq {
namespace {
double wav_length(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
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
            // Chunks are padded to an even length that size leaves out. With 16 bytes already
            // read, a size of 18 skips 2 more.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (chunk == "data") {
            // The length comes from the header alone: 176400 bytes at 88200 a second give 2
            // seconds. A data chunk met before "fmt " gives 0.
            return byte_rate ? static_cast<double>(size) / byte_rate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

double ogg_length(const std::string& path) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    if (!v) return 0;
    double seconds = stb_vorbis_stream_length_in_seconds(v);
    stb_vorbis_close(v);
    return seconds;
}
}  // namespace

std::string AudioBackend::path_of(const std::string& clip) const {
    return assets_ ? assets_->sound_path(clip) : std::string();
}

double AudioBackend::clip_length(const std::string& clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    std::string path = path_of(clip);
    double seconds = 0;
    if (path.size() > 4 && path.substr(path.size() - 4) == ".ogg") {
        seconds = ogg_length(path);
    } else if (!path.empty()) {
        seconds = wav_length(path);
    }
    // A length of 0 is kept too, so a missing file is not looked for again.
    lengths_[clip] = seconds;
    return seconds;
}

}  // namespace lq
