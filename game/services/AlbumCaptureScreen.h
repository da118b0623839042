#pragma once
// The camera button of a result screen: saves a picture of the whole
// screen into the device's photo album with the on-screen buttons out of
// the picture. The buttons go 0.2 s after the press, the picture is taken
// 0.1 s later, and they come back 0.5 s after that whatever the outcome;
// the outcome arrives later through the album's notifications. Right after
// the picture is read the player hears the shutter and sees a short white
// flash, so the flash is never in it, unless the album already said it
// cannot save; the outcome then shows as a short line ("Saved to your
// album", "Could not save the photo"). While a capture is under way the
// screen takes no press, so a second tap cannot catch the flash.
//
// This component stays active while the buttons are hidden, so it must not
// sit on any of them.
#include <string>
#include <vector>

#include "engine/platform/photo_album.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/ui/string_table.h"

class AlbumCaptureScreen : public lq::Behaviour {
  public:
    std::vector<lq::Ref<lq::Object>> buttons;  // hidden for the picture, in this order
    lq::PhotoAlbum* snapShot = nullptr;        // the album of this run
    std::string log = "Log";                   // the album's messages, one per line
    lq::Ref<lq::Object> flash;                 // a white image over the whole screen
    lq::Ref<lq::Object> message;               // a text that says how the saving went

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    void camera1();
    void OnSuccess(const std::string& message);
    void OnError(const std::string& message);

  private:
    void wait1();
    void show_buttons(bool shown);
    void shutter_feedback();
    void say(const lq::Wording& what);

    lq::PhotoAlbum::Outcome::Ticket success_ = 0, error_ = 0;
    bool failed_ = false;  // the capture under way was refused
    int said_ = 0;         // the sequence that puts the line away
};
