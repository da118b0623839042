#pragma once
// A mixing bowl stirred frame by frame: once started, every waitInSeconds
// the next picture of animArray is shown on the object named NameOfSprite,
// which mirrors for half a second as if shaken. Stopping keeps the place, so
// a later start goes on with the next picture; after the last one the timer
// idles until stopped. Once every picture has been shown, CompleteAnimation
// hands over: the finished object slides off to the right and the next one
// slides into place.
//
// No screen's code drives it; a scene binds its operations to buttons.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

class BowlMixingAnimation : public lq::Behaviour {
  public:
    std::vector<const lq::Sprite*> animArray;
    // The number of pictures; set from animArray when the screen opens.
    int limit = 0;
    // True while StartAnimation may start the timer.
    bool Flag = true;
    // Pictures shown so far.
    int counterOfLimit = 0;
    float waitInSeconds = 0.5f;
    std::string NameOfSprite;

    void awake() override;
    // The engine ends the timer with the object; it may start again after.
    void on_disable() override;

    // Starts the timer (once: a second start before a stop does nothing)
    // and fades the picture in.
    void StartAnimation();
    // The next picture, if any is left.
    void Animate();
    void StopAnimation();
    void ShakeLayer();
    // Only once every picture has been shown: outObj loses its sticker drag
    // and leaves to world x 20 after 2 s; inObj moves to local (inObjPosX,
    // inObjPosY) after 2.5 s; both take moveDuration.
    void CompleteAnimation(std::string outObj, std::string inObj, float inObjPosX, float inObjPosY,
                           float moveDuration);

    // The timed sequence that mirrors the picture for half a second, after
    // half a second.
    void layerFlip();

  private:
    lq::Object* picture() const;
    void remove_sticker_drag(lq::Object& from);

    int timer_ = 0;
};
