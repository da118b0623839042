/*
 * Holds the two process-wide album notifications, each built on its first use.
 */
#include "engine/platform/photo_album.h"

namespace lq {

PhotoAlbum::Outcome& PhotoAlbum::on_success() {
    static Outcome outcome;
    return outcome;
}

PhotoAlbum::Outcome& PhotoAlbum::on_error() {
    static Outcome outcome;
    return outcome;
}

}  // namespace lq
