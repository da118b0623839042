#pragma once
// What a window taller than wide shows instead of the game: the game is
// laid out for a phone held on its side, and a 16:9 strip in an upright
// window leaves two thirds of it black. The card is a picture the game
// ships (a sprite), shown whole and centred on the letterbox colour; the
// game stands still behind it and goes on when the window turns. The
// picture is asked for at each showing, so a card with words follows the
// language the game speaks.
#include <functional>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace lq {

// A picture of w x h fitted whole inside a window, centred: x, y, w, h in pixels.
struct FitBox {
    int x = 0, y = 0, w = 0, h = 0;
};
FitBox fit_inside(int picture_w, int picture_h, int window_w, int window_h);

inline bool is_portrait(int window_w, int window_h) {
    return window_h > window_w;
}

class PortraitCard {
  public:
    // `png`: the picture's file as of now.
    explicit PortraitCard(std::function<std::string()> png) : png_(std::move(png)) {}
    ~PortraitCard();
    PortraitCard(const PortraitCard&) = delete;
    PortraitCard& operator=(const PortraitCard&) = delete;

    // Draws the card over the whole window; without its picture, the
    // letterbox colour alone, until the picture can be read.
    void draw(SDL_Renderer* renderer);

  private:
    std::function<std::string()> png_;
    std::string loaded_from_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace lq
