#pragma once
// The build table (which scene file holds which build index) and the one
// pending load: a load asked for during a frame happens at its end, or,
// while the scene's file is still on its way (a web page fetches most of
// its files after its first frame), at the end of the frame it arrives by;
// the screen that asked stays up meanwhile.
//
// A load that fails (a file missing or damaged) opens the table's fallback
// screen instead, when it names one, so that the player lands where they
// can play on; the failure is kept for that screen to tell them.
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
    // Reads "assets/scenes/build.json": {"scenes": ["title.json", ...],
    // "fallback": 2}; paths are relative to the table's folder, "fallback" is
    // optional. False (and a log line naming the field) on error.
    bool load_build_table(const std::string& file, Log& log);
    const std::vector<std::string>& build_table() const { return paths_; }
    void set_loader(Loader loader) { loader_ = std::move(loader); }
    const Loader& loader() const { return loader_; }
    // Whether a scene file has arrived; none: every file is here already.
    using Arrived = std::function<bool(const std::string& path)>;
    void set_arrived(Arrived arrived) { arrived_ = std::move(arrived); }
    bool arrived(int index) const { return !arrived_ || arrived_(path_of(index)); }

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

    // The build index a failed load opens instead; none keeps the screen
    // that asked.
    std::optional<int> fallback() const { return fallback_; }
    void set_fallback(std::optional<int> index) { fallback_ = index; }

    struct Failure {
        int index = -1;
        std::string file;  // the scene file's name, without its folder
    };
    void note_failure(Failure failure) { failure_ = std::move(failure); }
    // The last load that failed, once: the screen that tells the player
    // takes it.
    std::optional<Failure> take_failure() {
        auto f = std::move(failure_);
        failure_.reset();
        return f;
    }
    // The path of a build index, or "" when the table has none.
    std::string path_of(int index) const;

  private:
    std::vector<std::string> paths_;
    Loader loader_;
    Arrived arrived_;
    std::optional<int> pending_;
    std::optional<int> fallback_;
    std::optional<Failure> failure_;
    int current_ = -1;
};

}  // namespace lq
