#pragma once
// Opens links in a new tab of the page's own browser, leaving the game
// where it was; the new page gets no handle back to the game's.
#include "engine/platform/browser.h"

namespace lq {

class WebBrowser final : public Browser {
  protected:
    void open_url(const std::string& url) override;
};

}  // namespace lq
