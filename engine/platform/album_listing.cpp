/*
 * Builds the album's list from the folder itself, with no index kept elsewhere. Each entry has to
 * pass a test of its name and then of its PNG size before it is kept, and one bad file costs only
 * its own entry. The parsed names serve for sorting and are then dropped, leaving just the paths.
 */
#include "engine/platform/album_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/picture_file.h"
#include "engine/render/renderer.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

// A name of picture_stem and save_picture: the stem, maybe "-N", ".png".
// The stem sorts by date; n orders pictures taken in the same second.
struct PictureName {
    std::string stem;
    // A name without a suffix counts as 1, so written suffixes start at 2.
    int n = 1;
};

// For a stem S, "S.png" gives 1 and "S-12.png" gives 12, while "S-1.png" is refused. After a false
// result out may already be partly filled, so it must not be used.
bool parse_picture_name(const std::string& name, PictureName& out) {
    static const std::size_t stem_size = picture_stem(0).size();
    static const std::string prefix = picture_stem(0).substr(0, picture_stem(0).find(' ') + 1);
    const std::string ext = ".png";
    // The length is tested first: it keeps the subtractions below from wrapping and the extension
    // from overlapping the stem.
    if (name.size() < stem_size + ext.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    out.stem = name.substr(0, stem_size);
    const std::string rest = name.substr(stem_size, name.size() - stem_size - ext.size());
    if (rest.empty()) {
        out.n = 1;
        return true;
    }
    // Six characters are a dash and five digits, at most 99999, so stoi cannot overflow.
    if (rest.size() < 2 || rest.size() > 6 || rest[0] != '-' ||
        rest.find_first_not_of("0123456789", 1) != std::string::npos)
        return false;
    out.n = std::stoi(rest.substr(1));
    return out.n >= 2;
}

}  // namespace

std::vector<AlbumPicture> list_album(const std::string& folder, Log& log) {
    struct Found {
        PictureName name;
        AlbumPicture picture;
    };
    std::vector<Found> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        // A player who has taken no picture yet has no folder: nothing to say.
        if (ec != std::errc::no_such_file_or_directory)
            log.line("album: cannot list " + folder + ": " + ec.message());
        return {};
    }
    // A failed increment ends the loop, and the pictures found up to then are still returned.
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // A separate code, so an entry that cannot be examined is passed over without ending the
        // loop through ec.
        std::error_code file_ec;
        if (!it->is_regular_file(file_ec)) continue;
        Found f;
        if (!parse_picture_name(name, f.name)) {
            log.line("album: " + it->path().string() +
                     " is not one of the album's pictures; skipped");
            continue;
        }
        int width = 0, height = 0;
        if (!read_png_size(it->path().string(), width, height) || width <= 0 || height <= 0) {
            log.line("album: " + it->path().string() + " is damaged (no PNG picture); skipped");
            continue;
        }
        f.picture.path = it->path().string();
        f.picture.thumbnail = album_thumbnail_path(f.picture.path);
        found.push_back(std::move(f));
    }
    if (ec) log.line("album: listing " + folder + " stopped early: " + ec.message());
    // The numbers are compared as integers: 10 comes before 9 here, where comparing them as text
    // would put "-9" first.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.name.stem != b.name.stem) return a.name.stem > b.name.stem;
        return a.name.n > b.name.n;
    });
    std::vector<AlbumPicture> pictures;
    pictures.reserve(found.size());
    for (Found& f : found) pictures.push_back(std::move(f.picture));
    return pictures;
}

std::string album_thumbnail_path(const std::string& picture_path) {
    const fs::path picture(picture_path);
    // "a/b.png" becomes "a/.thumbnails/b.png".
    return (picture.parent_path() / ".thumbnails" / picture.filename()).string();
}

bool delete_album_picture(const AlbumPicture& picture, std::string& why) {
    std::error_code ec;
    // remove returns false without an error when the file did not exist, hence the two messages.
    // The thumbnail is left alone unless the picture has really gone.
    if (!fs::remove(picture.path, ec) || ec) {
        why = "cannot delete " + picture.path + ": " +
              (ec ? ec.message() : std::string("it is no longer there"));
        return false;
    }
    // The result is ignored, since a thumbnail may never have been made and the picture is already
    // deleted.
    fs::remove(picture.thumbnail, ec);
    return true;
}

}  // namespace lq
