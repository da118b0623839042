#pragma once
// Opens links in a new tab of the page's own browser, leaving the game
// where it was; the new page gets no handle back to the game's. The game's
// own pages are files of its assets (file:///assets/web/privacy.html); the
// site serves the same files beside the game, so those open from there.
#include <string>

#include "engine/platform/browser.h"

namespace lq {

class WebBrowser final : public Browser {
  public:
    // asset_dir: where the packed assets are in the page's file system.
    explicit WebBrowser(std::string asset_dir) : asset_dir_(std::move(asset_dir)) {}

  protected:
    void open_url(const std::string& url) override;

  private:
    std::string asset_dir_;
};

}  // namespace lq
