#pragma once
// The main menu: the title, the play button and the three small buttons
// slide in one after another; Play leads through the loading screen to the
// hand spa.
//
// The back key (Esc) on the main menu does nothing, by choice: the menu is
// the root of the game, leaving is the window's or the phone's own job, and
// a stray press never ends a session. The scene states it with a BackKey
// that binds nothing.
//
// The menu is also where a screen that could not be opened leads (the
// build table's fallback): it then says so at its top for a few seconds,
// in "Load_Notice".
#include "engine/scene/behaviour.h"

class MainMenu_Script : public lq::Behaviour {
  public:
    void start() override;

    void _play();
    void _more();
    void _rate();
    void _privacy();

    static constexpr double kNoticeSeconds = 6;

  private:
    void tell_of_failed_load();
};
