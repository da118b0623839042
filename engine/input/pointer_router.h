#pragma once
// Sends the primary pointer's press to whoever is on top under it: first the
// layers registered in order (the interface canvas), then the topmost world
// collider. The object pressed gets down, then drag every frame while held
// (moved or not), then up; a release over the same object is a click. Every
// hook is handed the frame's PointerEvent.
//
// Only the letterboxed view takes presses: a press in a black bar reaches
// nothing, not even what lies off screen behind the bar. A held press that
// leaves the view keeps its object and is told the nearest point on the
// view's edge; a release outside the view is over nothing, so no click.
//
// Whatever works with the pointer all over the screen (a painting
// controller, the brush that trails the finger, a scrolling list) listens
// to the router beside the object hooks, so the same rules hold for it:
// listeners hear the press after the object pressed has had its hook.
//
// Two more rules hold for every screen, set by its scripts rather than by
// each button: while the screen is between pages (a Hold lives) no press
// reaches anything, and while a popup is up only what lies inside it can
// be pressed. A press held while either began is no click when released.
#include <vector>

#include "engine/core/math.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/ref.h"

namespace lq {

class Camera;
class Component;
class Object;
class Pointer;
class World;

// Something that can take a press before the world does (the canvas).
class PointerLayer {
  public:
    virtual ~PointerLayer() = default;
    // True when the layer takes the press; it then gets drag and release.
    virtual bool press(const PointerEvent& event) = 0;
    virtual void drag(const PointerEvent& event) = 0;
    virtual void release(const PointerEvent& event) = 0;
};

// Hears every press the view takes, whatever lies under it: down, held
// on every frame after it (moved or not), up; and the wheel over the view.
// A listener that starts to listen while a press is held hears the rest of
// that press.
class PointerListener {
  public:
    virtual ~PointerListener() = default;
    virtual void pointer_down(const PointerEvent&) {}
    virtual void pointer_held(const PointerEvent&) {}
    virtual void pointer_up(const PointerEvent&) {}
    virtual void pointer_wheel(const PointerEvent&, float notches) { (void)notches; }
};

class PointerRouter {
  public:
    // Held while a screen moves its pages or the hand: made when the move
    // starts, dropped when it ends (or is stopped). Holds may overlap.
    class Hold {
      public:
        explicit Hold(PointerRouter& router);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        PointerRouter& router_;
    };
    bool holding() const { return holds_ > 0; }
    // A popup is up: only these objects and what lies under them in the
    // hierarchy take presses until it is closed (or all of them are gone).
    void open_modal(std::vector<Ref<Object>> roots);
    void close_modal() { modal_.clear(); }
    bool modal_open() const;
    // Whether a press on target is taken now, under those two rules.
    bool may_press(const Object* target) const;
    // Whether the press held now may still end in a click.
    bool click_counts() const { return holds_ == 0 && press_epoch_ == epoch_; }

    void add_layer(PointerLayer* layer) { layers_.push_back(layer); }
    void remove_layer(PointerLayer* layer);
    // A component listens while it is enabled: from on_enable to on_disable.
    void listen(PointerListener* listener);
    void stop_listening(PointerListener* listener);
    bool listening(const PointerListener* listener) const;
    void dispatch(World& world, const Pointer& pointer, const Camera& camera);
    // The pointer as this frame's hooks see it.
    static PointerEvent event(const World& world, const Pointer& pointer, const Camera& camera);
    // Calls one pointer hook of each active component of target.
    using Hook = void (Component::*)(const PointerEvent&);
    static void tell(Object& target, Hook hook, const PointerEvent& event);
    // The topmost active, enabled collider's object under a world point.
    static Object* hit(const World& world, Vec2 point);
    Object* pressed_object() const { return pressed_.get(); }

  private:
    void dispatch_to_objects(World& world, const Pointer& pointer, const PointerEvent& e);
    void tell_listeners(void (PointerListener::*hook)(const PointerEvent&), const PointerEvent& e);

    std::vector<PointerLayer*> layers_;
    std::vector<PointerListener*> listeners_;
    bool press_in_view_ = false;  // the press held now began inside the view
    int holds_ = 0;
    std::vector<Ref<Object>> modal_;
    // Grows whenever a move begins or a popup opens; a press remembers it.
    unsigned epoch_ = 0, press_epoch_ = 0;
    PointerLayer* pressed_layer_ = nullptr;
    Ref<Object> pressed_;
};

}  // namespace lq
