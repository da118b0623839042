#pragma once
// The mode selection: one lit star per finished match level, the
// congratulation banner after a won level, and the way into match mode,
// free mode, the main menu and the more-games page.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"

class Selection_Script : public lq::Behaviour {
  public:
    std::vector<std::string> nail_name;  // praise for the banner, one picked per visit

    // The string table's key of nail_name[i]: "selection.praise.1" for the first.
    static std::string praise_key(int i) { return "selection.praise." + std::to_string(i + 1); }

    void start() override;

    void _match();
    void _free();
    void home();
    void more();

  private:
    void light_stars();
    void pick_banner_text();
    void move_banner(float y, lq::Ease ease);
};
