#pragma once
// Plays a parsed script against a host, frame by frame, the way a player
// would: the pointer is fed in screen pixels through the main camera, so a
// tap goes through the same routing as a finger.
#include <chrono>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/automation/script.h"
#include "engine/automation/script_checks.h"
#include "engine/core/math.h"

namespace lq {

class Object;
class ScriptHost;

struct ScriptOutcome {
    // 0 every expectation held; 1 one failed (message says which line and
    // what was seen); 2 the script could not be read or parsed.
    int exit_code = 0;
    std::string message;
};

// A script plays one frame at a time: step() carries out the commands that
// take no frame up to the next one that does, and plays that frame. So a
// host whose frames are called back (a web page's animation frames) plays
// a script as well as a loop does (run()).
class ScriptRunner {
  public:
    // `out` takes what log and dump-store print.
    ScriptRunner(ScriptHost& host, std::ostream& out);
    // Plays the whole script and says how it went.
    ScriptOutcome run(const std::vector<ScriptCommand>& commands);

    void begin(std::vector<ScriptCommand> commands);
    // Plays the script begun to its end.
    ScriptOutcome play_to_end();
    // Plays the next frame of the script begun; false once it is over, with
    // outcome() saying how (a failed command ends it at once).
    bool step();
    const ScriptOutcome& outcome() const { return outcome_; }
    // The script waits for a log line that another thread is to write.
    bool awaiting_log() const { return !awaited_.empty(); }

  private:
    // The pointer as one frame sees it.
    struct FrameInput {
        Vec2 pointer;  // world units
        bool pressed = false;
        float wheel = 0;              // notches
        std::function<void()> after;  // once the frame has played
    };
    // "" when the command did what it says (its frames queued); else why not.
    std::string execute(const ScriptCommand& c);
    // Carries out the next command; false when there was none left or it
    // failed, which ends the script.
    bool next_command();
    bool finish(std::string why);
    void play(const FrameInput& input);
    std::string press_on(const ScriptCommand& c, Object* target);
    void glide(Vec2 to, int frames);
    std::string set_slider(const ScriptCommand& c);
    void await_log(const std::string& text);
    void set_store(const ScriptCommand& c);
    void dump_store();
    // Queues one frame with the pointer as it now is.
    void frame();
    void frames(int n);

    ScriptHost& host_;
    std::ostream& out_;
    CheckState checks_;
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    int line_ = 0;  // of the command whose frames play
    ScriptOutcome outcome_;
    bool over_ = true;
    bool scene_open_ = false;
    Vec2 pointer_{};  // world units
    bool pressed_ = false;
    float wheel_ = 0;  // notches for the next frame only
    // What the command under way still plays: these frames in order, then
    // as many more with the pointer where it is, then frames until a log
    // line holds awaited_ (or give_up_ passes).
    std::deque<FrameInput> queued_;
    long long held_ = 0;
    std::string awaited_;
    // Generous: a sanitizer build on a loaded two-core machine takes many
    // times longer to write a picture than a player's build does.
    static constexpr std::chrono::seconds kAwaitLimit{60};
    std::chrono::steady_clock::time_point give_up_;
};

// Reads and parses a script file: exit code 0 and the commands, or 2 and why not.
ScriptOutcome read_script(const std::string& path, std::vector<ScriptCommand>& commands);

}  // namespace lq
