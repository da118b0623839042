/*
 * Supplies the default way to delete a picture and the two process-wide outcome notifications,
 * each built on its first use.
 */
#include "engine/platform/photo_album.h"

#include "engine/platform/album_listing.h"

namespace lq {

bool PhotoAlbum::delete_picture(const AlbumPicture& picture, std::string& why) {
    return delete_album_picture(picture, why);
}

PhotoAlbum::Outcome& PhotoAlbum::on_success() {
    static Outcome outcome;
    return outcome;
}

PhotoAlbum::Outcome& PhotoAlbum::on_error() {
    static Outcome outcome;
    return outcome;
}

}  // namespace lq
