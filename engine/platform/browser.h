#pragma once
// Opens a web page in the device's browser. Only http(s) addresses are
// opened; the platform provides the real one, tests a recording one.
#include <string>
#include <vector>

namespace lq {

class Browser {
  public:
    virtual ~Browser() = default;
    // False (and nothing opened) for anything that is not http:// or https://.
    bool open(const std::string& url);
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    virtual void open_url(const std::string& url) = 0;

  private:
    std::vector<std::string> opened_;
};

// Opens nothing; keeps the record (headless runs and tests).
class RecordingBrowser final : public Browser {
  protected:
    void open_url(const std::string&) override {}
};

}  // namespace lq
