/*
 * Hands the store file's path to the page's script once a frame.
 */
#include "engine/platform/web/store_flush.h"

extern "C" void lacquer_write_back_if_changed(const char* path);  // library.js

namespace lq {

void StoreFlush::after_commit() {
    lacquer_write_back_if_changed(file_.c_str());
}

}  // namespace lq
