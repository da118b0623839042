#include "game/shell/GameManager.h"

GameManager& GameManager::Instance() {
    // Deliberately leaked: it must outlive every screen, including the
    // static destructors that run while the process ends.
    static GameManager* instance = new GameManager();
    return *instance;
}
