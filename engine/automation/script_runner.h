#pragma once
// Plays a parsed script against a host, frame by frame, the way a player
// would: the pointer is fed in screen pixels through the main camera, so a
// tap goes through the same routing as a finger.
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

class ScriptRunner {
  public:
    // `out` takes what log and dump-store print.
    ScriptRunner(ScriptHost& host, std::ostream& out);
    ScriptOutcome run(const std::vector<ScriptCommand>& commands);

  private:
    // "" when the command did what it says; else why not.
    std::string execute(const ScriptCommand& c);
    std::string press_on(const ScriptCommand& c, Object* target);
    void glide(Vec2 to, int frames);
    std::string set_slider(const ScriptCommand& c);
    std::string await_log(const std::string& text);
    void set_store(const ScriptCommand& c);
    void dump_store();
    void frame();
    void frames(int n);

    ScriptHost& host_;
    std::ostream& out_;
    CheckState checks_;
    Vec2 pointer_{};  // world units
    bool pressed_ = false;
    float wheel_ = 0;  // notches for the next frame only
    bool scene_open_ = false;
};

// Reads and parses a script file: exit code 0 and the commands, or 2 and why not.
ScriptOutcome read_script(const std::string& path, std::vector<ScriptCommand>& commands);

}  // namespace lq
