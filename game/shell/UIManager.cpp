/*
 * Switches one panel on and off, with start, ShowMenu and HideMenu all going through set_shown. An
 * unset panel reference is logged on each call and nothing else happens.
 */
#include "game/shell/UIManager.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"

void UIManager::start() {
    set_shown(false);
}

void UIManager::ShowMenu() {
    set_shown(true);
}

void UIManager::HideMenu() {
    set_shown(false);
}

void UIManager::set_shown(bool shown) {
    if (lq::Object* panel = panelMenu.get())
        panel->set_active(shown);
    else
        SceneLookup(*this).log("no object \"panelMenu\"");
}

LQ_REGISTER(UIManager) {
    r.field("panelMenu", &UIManager::panelMenu)
        .op("ShowMenu", &UIManager::ShowMenu)
        .op("HideMenu", &UIManager::HideMenu);
}
