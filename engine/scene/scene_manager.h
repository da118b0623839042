#pragma once
// The build table (which scene file holds which build index) and the one
// pending load: a load asked for during a frame happens at its end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lq {

class Scene;
class Log;

class SceneManager {
  public:
    // Builds a scene from its file; null (with a logged reason) when it can't.
    using Loader = std::function<std::unique_ptr<Scene>(int index, const std::string& path)>;

    void set_build_table(std::vector<std::string> paths) { paths_ = std::move(paths); }
    // Reads "assets/scenes/build.json": {"scenes": ["title.json", ...]}; paths
    // are relative to the table's folder. False (and a log line) on error.
    bool load_build_table(const std::string& file, Log& log);
    const std::vector<std::string>& build_table() const { return paths_; }
    void set_loader(Loader loader) { loader_ = std::move(loader); }
    const Loader& loader() const { return loader_; }

    void load(int index) { pending_ = index; }
    int current_index() const { return current_; }
    int next_index() const { return current_ + 1; }
    std::optional<int> pending() const { return pending_; }
    std::optional<int> take_pending() {
        auto p = pending_;
        pending_.reset();
        return p;
    }
    void set_current(int index) { current_ = index; }
    // The path of a build index, or "" when the table has none.
    std::string path_of(int index) const;

  private:
    std::vector<std::string> paths_;
    Loader loader_;
    std::optional<int> pending_;
    int current_ = -1;
};

}  // namespace lq
