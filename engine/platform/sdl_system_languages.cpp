/*
 * Turns SDL's preferred locales, kept in SDL's order, into strings such as "en_GB", or "en" where
 * no country is given; no list gives an empty result.
 */
#include <SDL.h>

#include "engine/platform/language_choice.h"

namespace lq {

std::vector<std::string> system_languages() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return locales;
    for (const SDL_Locale* l = list; l->language; ++l)
        locales.push_back(l->country ? std::string(l->language) + "_" + l->country
                                     : std::string(l->language));
    SDL_free(list);
    return locales;
}

}  // namespace lq
