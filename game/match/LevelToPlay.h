#pragma once
// Match play plays the level the level selection handed over in
// GameManager. Opened on its own (a tester's --scene 7) none was handed
// over: it then plays level 1 as the store holds it, with the hand and
// shape found in match play's own tables (which list the level selection's
// pictures in the same order). When the store holds no levels yet, it asks
// for the level selection, which draws them.
#include "game/shell/GameManager.h"

class NailRig;

// The record to play: GameManager, filled in with level 1 when it named no
// level.
const GameManager& level_to_play(NailRig& play);
