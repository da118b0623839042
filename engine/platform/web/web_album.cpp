#include "engine/platform/web/web_album.h"

#include <emscripten.h>

#include <ctime>
#include <vector>

#include "engine/platform/picture_file.h"
#include "engine/render/renderer.h"

// library.js: the share sheet or a download; answers through
// lacquer_album_outcome.
extern "C" void lacquer_keep_picture(const std::uint8_t* png, int size, const char* name);

namespace lq {
namespace {

// The queue of the album whose picture the page is handing over. One page
// runs one game, so one is enough.
std::weak_ptr<MainThreadQueue> g_outcome_queue;

}  // namespace

void WebAlbum::frame_drawn() {
    for (; requested_ > 0; --requested_) {
        Image image;
        std::vector<std::uint8_t> png;
        std::string error;
        if (!view_picture_(image))
            error = "cannot capture the screen: the frame could not be read back";
        else if (!encode_png(image, png))
            error = "cannot encode the picture";
        if (!error.empty()) {
            main_thread_->post([error] { PhotoAlbum::on_error().notify(error); });
            continue;
        }
        g_outcome_queue = main_thread_;
        const std::string name = picture_stem(static_cast<long long>(std::time(nullptr))) + ".png";
        lacquer_keep_picture(png.data(), static_cast<int>(png.size()), name.c_str());
    }
}

}  // namespace lq

// The page's answer, on the main thread from the browser's event loop; the
// game hears it at the start of its next frame, like every outcome.
extern "C" EMSCRIPTEN_KEEPALIVE void lacquer_album_outcome(int saved, const char* text) {
    std::shared_ptr<lq::MainThreadQueue> queue = lq::g_outcome_queue.lock();
    if (!queue) return;
    std::string message(text);
    if (saved)
        queue->post([message] { lq::PhotoAlbum::on_success().notify(message); });
    else
        queue->post([message] { lq::PhotoAlbum::on_error().notify(message); });
}
