#pragma once
// Opens a web page in the device's browser: an http(s) address, or a page
// shipped with the game as a file:// address. The platform provides the
// real one, tests a recording one.
#include <string>
#include <vector>

namespace lq {

class Browser {
  public:
    virtual ~Browser() = default;
    // False (and nothing opened) for anything that is not http://, https://
    // or file:/// followed by an absolute path.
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

// The file:// address of an absolute path, with every byte outside the
// letters, digits and "/-._~" percent-encoded, so that a folder with a
// blank or a quote in its name still makes one clean address.
std::string file_url(const std::string& absolute_path);

}  // namespace lq
