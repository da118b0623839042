#pragma once
// The hand spa: six tools in a fixed order (soap, sponge, cream, pimple
// remover, tissue, nail cleaner), one draggable at a time. The screen opens
// by sliding the tool panel in; every frame a watcher checks whether the
// current step's marks are all worked, and when they are, a transition parks
// the finished tool and hands the next one over. After the last step the
// Next button comes on and leads to the mode selection.
//
// What a tool does to the hand is Hand_Spa_Drag's; this class owns the
// order of the steps, their completion tests and their transitions.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Hand_Spa_Script : public lq::Behaviour {
  public:
    // One flag per step, set once when its test first holds, so each
    // transition runs exactly once.
    bool _hand_dust_helper = false;
    bool _hand_soap_helper = false;
    bool _hand_injury_helper = false;
    bool _hand_pimple_helper = false;
    bool _hand_all_helper = false;
    bool _hand_nail_helper = false;

    // How far each pimple has been stepped through pimple_sprite: the
    // index of the picture it shows. Entry 0 is never shown; the last is
    // the removed look, "Pimple-6".
    int pimple1_count = 0;
    int pimple2_count = 0;
    std::vector<const lq::Sprite*> pimple_sprite;

    lq::Ref<lq::Object> skip_btn;  // hidden until the player has left the spa once

    void start() override;
    void update() override;

    void skip();
    void next_btn();
    // One of the five success sounds, drawn at random.
    void win_sound();

  private:
    void wait1();
    void wait2();
    void wait3();
    void wait4();
    void wait5();
    void wait6();

    // A named part of the screen, looked up once; a missing one is logged
    // once and stays null.
    lq::Object* part(std::string_view name);
    void after_step(std::function<void()> transition);
    // Takes the finished tool out of the player's hand: no more dragging,
    // no sparkle, no arrows.
    lq::Object* retire(std::string_view tool, std::string_view blinker,
                       std::vector<std::string_view> arrows);
    void send_to_rest(lq::Object* tool, lq::Vec2 rest, int sorting_order);
    void hand_over(std::string_view blinker, std::string_view tool);
    void fade(std::string_view name, float alpha, float seconds);

    std::map<std::string, lq::Ref<lq::Object>, std::less<>> parts_;
};
