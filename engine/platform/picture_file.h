#pragma once
// Puts an encoded picture into a folder without ever replacing one that is
// there: the bytes go to a hidden temporary file first, which then takes the
// first free name of stem.png, stem-2.png, stem-3.png, ... in one step that
// fails rather than overwrite. A crash or a full disk therefore leaves at
// most a hidden partial file, never a broken or lost picture.
#include <cstdint>
#include <string>
#include <vector>

namespace lq {

struct SavedPicture {
    bool saved = false;
    std::string path;    // when saved
    std::string reason;  // when not: what failed, naming the folder or file
};

// Makes the album folder if it is missing. False, with why naming the
// folder, when pictures cannot go there (it is a file, or cannot be made).
bool album_folder_ready(const std::string& folder, std::string& why);

SavedPicture save_picture(const std::string& folder, const std::string& stem,
                          const std::vector<std::uint8_t>& png);

// Removes the hidden temporaries that runs killed while saving left in
// folder: files of save_picture's naming for a picture_stem, old enough that
// no save can still be writing them.
void remove_stale_temporaries(const std::string& folder);

// "Lacquer 2026-12-24 11-30-05": the local time of a capture, sorting by date.
std::string picture_stem(long long unix_seconds);

}  // namespace lq
