#pragma once
// The camera button of a result screen: saves a picture of the whole
// screen into the device's photo album with the on-screen buttons out of
// the picture. The buttons go 0.2 s after the press, the picture is taken
// 0.1 s later, and they come back 0.5 s after that whatever the outcome;
// the outcome arrives later through the album's notifications and only
// reaches the logs. Right after the picture is taken the player hears the
// shutter and sees a short white flash, so the flash is never in it.
//
// This component stays active while the buttons are hidden, so it must not
// sit on any of them.
#include <string>
#include <vector>

#include "engine/platform/photo_album.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class AlbumCaptureScreen : public lq::Behaviour {
  public:
    std::vector<lq::Ref<lq::Object>> buttons;  // hidden for the picture, in this order
    lq::PhotoAlbum* snapShot = nullptr;        // the album of this run
    std::string log = "Log";                   // the album's messages, one per line
    lq::Ref<lq::Object> flash;                 // a white image over the whole screen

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

    lq::PhotoAlbum::Outcome::Ticket success_ = 0, error_ = 0;
};
