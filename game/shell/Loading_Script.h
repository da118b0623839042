#pragma once
// The loading screen between the menu, the spa and the design modes: plays
// the long loading bar, then opens the screen that GameManager::scene_name
// names. A name outside the routing table, as when the loading screen is
// opened on its own (a tester's --scene 3), leads to the main menu rather
// than keep the player here.
#include <optional>
#include <string>

#include "engine/scene/behaviour.h"

class Loading_Script : public lq::Behaviour {
  public:
    void start() override;

    // The build index for a destination, given the loading screen's own
    // index; none for a name the table does not hold (compared exactly).
    static std::optional<int> route(const std::string& scene_name, int current_index);

  private:
    void load_destination();
};
