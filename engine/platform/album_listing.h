#pragma once
// The pictures of the album folder as the game's album shows them: the
// files the photo album named (picture_file.h), newest first, each with the
// place of its small copy in the hidden ".thumbnails" folder beside them.
//
// Any other file there is the player's own or another program's: it is
// skipped with a line naming it, and so is a picture whose header is no
// PNG (one damaged further in shows when its thumbnail is made). Hidden
// files (the album's temporaries, the thumbnails) are not pictures at all.
#include <string>
#include <vector>

namespace lq {

class Log;

struct AlbumPicture {
    std::string path;
    std::string thumbnail;  // made on demand (album_thumbnails.h)
};

std::vector<AlbumPicture> list_album(const std::string& folder, Log& log);

// Where the thumbnail of the picture at picture_path is kept.
std::string album_thumbnail_path(const std::string& picture_path);

// Removes the picture and its thumbnail; false, with why naming the file,
// when the picture stays.
bool delete_album_picture(const AlbumPicture& picture, std::string& why);

}  // namespace lq
