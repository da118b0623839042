#pragma once
// Opens pages in the desktop's browser through SDL_OpenURL.
#include "engine/platform/browser.h"

namespace lq {

class Log;

class SdlBrowser final : public Browser {
  public:
    explicit SdlBrowser(Log& log) : log_(log) {}

  protected:
    void open_url(const std::string& url) override;

  private:
    Log& log_;
};

}  // namespace lq
