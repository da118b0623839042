/*
 * Plays a parsed script against a host, one frame per step. Commands do not run frames themselves:
 * they queue pointer inputs, add to a count of plain frames or set a log text to wait for, and
 * step works these off before it takes the next command. A command thus sees the game after all
 * frames of the one before. Any failure goes through finish, which records the script line and
 * ends the run. Call begin before stepping; read_script supplies the commands from a file.
 */
#include "engine/automation/script_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <thread>

#include "engine/automation/object_query.h"
#include "engine/automation/script_checks.h"
#include "engine/automation/script_host.h"
#include "engine/input/back_key.h"
#include "engine/runtime/engine.h"
#include "engine/ui/slider.h"

namespace lq {

void ScriptHost::feed_pointer(Vec2 screen, bool pressed, float wheel) {
    engine().pointer.feed(screen, pressed);
    engine().pointer.feed_wheel(wheel);
}

bool ScriptHost::press_back() {
    return press_back_key(engine());
}

// Both are kept by reference, as neither type can be copied, so they must outlive the runner.
ScriptRunner::ScriptRunner(ScriptHost& host, std::ostream& out) : host_(host), out_(out) {}

ScriptOutcome ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    begin(commands);
    return play_to_end();
}

ScriptOutcome ScriptRunner::play_to_end() {
    while (step()) {
        // What the script waits for is done by another thread at its own
        // pace, however fast a headless run plays its frames.
        if (awaiting_log()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return outcome_;
}

// Starts from the first command with a fresh outcome. The pointer, the open scene and the sound
// count carry over from an earlier run. The frame queue is not cleared here; a run that has ended
// leaves it empty.
void ScriptRunner::begin(std::vector<ScriptCommand> commands) {
    commands_ = std::move(commands);
    next_ = 0;
    outcome_ = {};
    over_ = false;
}

// Returns true after playing exactly one frame and false once the script is over. Commands that
// need no frame, such as checks and log, run one after another within a single call until one asks
// for a frame.
bool ScriptRunner::step() {
    while (!over_) {
        if (!queued_.empty()) {
            // Copied before the pop, which destroys the queued entry, because play still needs the
            // input and its callback.
            FrameInput input = queued_.front();
            queued_.pop_front();
            play(input);
        } else if (held_ > 0) {
            // Plain frames repeat the current pointer state, so a finger that is down stays down
            // through a wait.
            --held_;
            play({pointer_, pressed_, 0, {}});
        } else if (!awaited_.empty()) {
            // Looked for before a frame is played and before the time limit is tested, so a line
            // already in the log costs no frame and one found late still counts.
            if (host_.engine().log.contains(awaited_)) {
                awaited_.clear();
                continue;
            }
            // Bounded in real time, as what it waits for is.
            if (std::chrono::steady_clock::now() > give_up_)
                return finish("expected a log line containing \"" + awaited_ + "\" within " +
                              std::to_string(kAwaitLimit.count()) + " s, saw none");
            play({pointer_, pressed_, 0, {}});
        } else {
            if (!next_command()) return false;
            continue;
        }
        if (host_.quit_requested()) return finish("the window was closed");
        return true;
    }
    return false;
}

// Runs one command; true means the script goes on. It is called only when no frames or awaited
// text are left over from the command before.
bool ScriptRunner::next_command() {
    if (next_ == commands_.size()) {
        over_ = true;
        return false;
    }
    const ScriptCommand& c = commands_[next_++];
    line_ = c.line;
    // The first screen opens just before the first command that needs it, so the set-store lines
    // above that command are already in the store when the game starts.
    if (c.needs_open_scene() && !scene_open_) {
        std::string error;
        if (!host_.open_first_scene(error)) return finish("cannot open the first scene: " + error);
        scene_open_ = true;
    }
    std::string why = execute(c);
    if (!why.empty()) return finish(why);
    // Checked here too, so that a closed window ends the script before any frames the command has
    // just queued.
    if (host_.quit_requested()) return finish("the window was closed");
    return true;
}

bool ScriptRunner::finish(std::string why) {
    outcome_ = {1, "line " + std::to_string(line_) + ": " + why};
    over_ = true;
    queued_.clear();
    held_ = 0;
    awaited_.clear();
    return false;
}

void ScriptRunner::play(const FrameInput& input) {
    // The world point is turned into pixels when the frame plays, not when it was queued, so a
    // camera that moves in between does not shift the press off its world position.
    host_.feed_pointer(host_.engine().camera.world_to_screen(input.pointer), input.pressed,
                       input.wheel);
    host_.run_frame();
    // Runs once the frame is finished, so the callback sees how the game reacted to this input.
    if (input.after) input.after();
}

// Queues a copy of the current pointer state, so callers may change pointer_ and pressed_ right
// afterwards for the next frame. The wheel is cleared because its turn belongs to one frame;
// otherwise every later one would turn it again.
void ScriptRunner::frame() {
    queued_.push_back({pointer_, pressed_, wheel_, {}});
    wheel_ = 0;
}

// Kept as a count, not as queue entries, since a script may ask for up to kMostFrames of them.
void ScriptRunner::frames(int n) {
    held_ += n;
}

// Shared by tap, tap-op and down-on. The target is checked before the pointer changes, so a
// refused press leaves the pointer where it was. down-on stops after the pressed frame, while the
// others add a release at the same point.
std::string ScriptRunner::press_on(const ScriptCommand& c, Object* target) {
    if (!target->active_in_hierarchy())
        return "expected " + target->path() + " active to press it, saw it inactive";
    Vec2 at = press_point(*target);
    // The letterbox bars take no presses: a script that taps what the player
    // cannot see is told so, instead of its tap vanishing.
    const Camera& camera = host_.engine().camera;
    if (!camera.in_view(camera.world_to_screen(at)))
        return "expected " + target->path() + " on screen to press it, saw its centre at (" +
               number_text(at.x) + ", " + number_text(at.y) + "), outside the view";
    pointer_ = at;
    pressed_ = true;
    frame();
    if (c.op == ScriptOp::down_on) return {};
    pressed_ = false;
    frame();
    return {};
}

// Moves the pointer in n equal parts and leaves pressed_ alone, so the same code drags or hovers.
// From x 0 to 10 in 4 frames it visits 2.5, 5, 7.5 and 10: the start is not repeated and the end
// is reached. With n at 0 nothing is queued and the pointer stays.
void ScriptRunner::glide(Vec2 to, int n) {
    Vec2 from = pointer_;
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        pointer_ = {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
        frame();
    }
}

std::string ScriptRunner::set_slider(const ScriptCommand& c) {
    std::string error;
    Object* o = find_named(host_.engine(), c.target, error);
    if (!o) return error;
    auto* slider = o->get<Slider>();
    if (!slider) return "expected a Slider on " + o->path() + ", saw none";
    if (!o->active_in_hierarchy() || !slider->enabled())
        return "expected " + o->path() + " active to drag it, saw it inactive";
    // As a finger does it: pressed on the track under the handle, held
    // there with the value exact, then lifted, so the release reaches the
    // slider and everything that listens to the pointer (the pattern's size
    // is judged on it).
    const float v = static_cast<float>(c.number);
    // Set before the handle's centre is read below, as the press takes its x from there.
    slider->set_value(v);
    Object* handle = slider->handle.get();
    const Vec2 track = press_point(*o);
    // x comes from the handle and y from the track; without a handle the track's centre serves for
    // both.
    pointer_ = {handle ? press_point(*handle).x : track.x, track.y};
    pressed_ = true;
    // The callbacks run frames later, when the object may be gone, so they hold a Ref and look the
    // slider up again.
    Ref<Object> held(o);
    // Shared by both callbacks: the first notes whether the press started a drag, the second reads
    // it to decide on the release.
    auto reached = std::make_shared<bool>(false);
    queued_.push_back({pointer_, true, 0, [held, v, reached] {
                           auto* sl = held.get() ? held->get<Slider>() : nullptr;
                           if (!sl) return;
                           *reached = sl->dragging();
                           // Set again because the pressed frame may have moved the value to fit
                           // the pointer.
                           sl->set_value(v);
                       }});
    pressed_ = false;
    // Covered by something, the press never reached it: it still lets go.
    queued_.push_back({pointer_, false, 0, [held, reached] {
                           auto* sl = held.get() ? held->get<Slider>() : nullptr;
                           if (sl && !*reached) sl->release();
                       }});
    return {};
}

void ScriptRunner::set_store(const ScriptCommand& c) {
    Store& store = host_.engine().store();
    if (auto* i = std::get_if<int>(&c.value))
        store.set_int(c.key, *i);
    else if (auto* f = std::get_if<float>(&c.value))
        store.set_float(c.key, *f);
    else
        store.set_string(c.key, std::get<std::string>(c.value));
}

// In set-store syntax, so that a dump can seed another script.
void ScriptRunner::dump_store() {
    // The type word is written with each value, so that reading the line back stores the same
    // kind.
    for (const auto& [key, value] : host_.engine().store().values()) {
        out_ << "set-store " << key << " ";
        if (auto* i = std::get_if<int>(&value))
            out_ << "int " << *i;
        else if (auto* f = std::get_if<float>(&value))
            out_ << "float " << *f;
        else if (const auto& s = std::get<std::string>(value); s.empty())
            out_ << "string \"\"";
        else
            out_ << "string " << s;
        out_ << "\n";
    }
    out_.flush();
}

void ScriptRunner::await_log(const std::string& text) {
    awaited_ = text;
    // Uses the steady clock, so a change of the system time neither shortens nor stretches the
    // wait.
    give_up_ = std::chrono::steady_clock::now() + kAwaitLimit;
}

// Starts one command and returns an empty string, or the reason it failed, to which finish adds
// the line number. Pointer and wait commands only arrange frames here; checks, store changes,
// screenshots and log lines take effect at once.
std::string ScriptRunner::execute(const ScriptCommand& c) {
    Engine& engine = host_.engine();
    std::string error;
    switch (c.op) {
        // Rounds up to whole frames: at 60 per second 0.01 s is 0.6 and becomes 1, while 0.5 s
        // stays at 30 even if the division lands a hair above it. The cap comes before the cast,
        // so a host with very short frames cannot overflow the int.
        case ScriptOp::wait:
            // Exact multiples of the step must not gain a frame from rounding.
            frames(static_cast<int>(
                std::min(std::ceil(c.number / host_.frame_seconds() - 1e-6), double{kMostFrames})));
            return {};
        case ScriptOp::frames:
            frames(c.count);
            return {};
        case ScriptOp::tap:
        case ScriptOp::down_on: {
            Object* o = find_named(engine, c.target, error);
            return o ? press_on(c, o) : error;
        }
        case ScriptOp::tap_op: {
            std::vector<Object*> bound = find_bound(engine, c.text);
            if (bound.size() != 1)
                return "expected one active button bound to " + c.text + ", saw " +
                       std::to_string(bound.size());
            return press_on(c, bound[0]);
        }
        case ScriptOp::down:
            pointer_ = c.point;
            pressed_ = true;
            frame();
            return {};
        case ScriptOp::move:
            glide(c.point, c.count);
            return {};
        case ScriptOp::move_to: {
            Object* o = find_named(engine, c.target, error);
            if (!o) return error;
            glide(press_point(*o), c.count);
            return {};
        }
        case ScriptOp::up:
            pressed_ = false;
            frame();
            return {};
        // Takes count + 2 frames: the press at the start, the glide, and a release at the end
        // point. With 10 that makes 12.
        case ScriptOp::drag:
            pointer_ = c.point;
            pressed_ = true;
            frame();
            glide(c.to, c.count);
            pressed_ = false;
            frame();
            return {};
        case ScriptOp::wheel:
            wheel_ = static_cast<float>(c.number);
            frame();
            return {};
        case ScriptOp::slider:
            return set_slider(c);
        case ScriptOp::back:
            // The key is pressed before the frame is queued, so that frame is the first to play
            // after it.
            if (!host_.press_back()) return "expected an active BackKey, saw none";
            frame();
            return {};
        case ScriptOp::set_store:
            set_store(c);
            return {};
        case ScriptOp::dump_store:
            dump_store();
            return {};
        case ScriptOp::screenshot:
            if (!host_.save_screenshot(c.text, error))
                return "cannot save screenshot " + c.text + ": " + error;
            return {};
        case ScriptOp::await_log:
            await_log(c.text);
            return {};
        case ScriptOp::log:
            out_ << c.text << "\n";
            out_.flush();
            return {};
        // The expect commands land here; checks_ persists between them so that a sound is not
        // counted twice.
        default:
            return check_expectation(c, engine, checks_);
    }
}

// Fills commands only on success and leaves them untouched otherwise. Its failures carry code 2,
// apart from the 1 of a script that failed while playing.
ScriptOutcome read_script(const std::string& path, std::vector<ScriptCommand>& commands) {
    std::ifstream in(path, std::ios::binary);
    // Directories are tested for separately, since on some platforms opening one as a stream
    // succeeds.
    if (!in || std::filesystem::is_directory(path)) return {2, "cannot read script " + path};
    // Read no more than a script may hold: /dev/zero or a wrong file given by
    // mistake would otherwise be read until memory runs out.
    std::string text(kLongestScript + 1, '\0');
    // The buffer is one byte larger than the limit, so a file of exactly 1048576 bytes passes and
    // a longer one shows by filling the extra byte. gcount then cuts off the unused filler.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLongestScript)
        return {2, path + ": longer than " + std::to_string(kLongestScript) +
                       " bytes; is this a script?"};
    ParsedScript script = parse_script(text);
    if (!script.error.empty()) return {2, path + ": " + script.error};
    commands = std::move(script.commands);
    return {};
}

}  // namespace lq
