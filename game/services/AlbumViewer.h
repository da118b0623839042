#pragma once
// One album picture full screen, over the album's grid: a swipe sideways
// goes to the next picture (to the left, older) or the one before; the
// buttons below delete it, after a confirmation, or share it in the ways
// the platform's album offers, and only those show: on the desktop "show
// in folder" opens the pictures' folder in the system's file manager,
// "copy" puts the picture's path on the clipboard (the desktop's clipboard
// takes text, so it is the path rather than the picture); in a browser
// "download" saves it to the browser's downloads and "share" opens the
// system's share sheet, where the browser has one for files. The back key
// closes the confirmation first, then the view.
#include <memory>

#include "engine/core/math.h"
#include "engine/input/pointer_router.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/ui/string_table.h"

class AlbumOverlay;

class AlbumViewer : public lq::Behaviour, public lq::PointerListener {
  public:
    lq::Ref<lq::Object> photo;    // a RawImage, the picture fitted into `frame`
    lq::Ref<lq::Object> counter;  // a Text: "3 / 12"
    lq::Ref<lq::Object> note;     // a Text saying how sharing went
    lq::Ref<lq::Object> confirm;  // the question before deleting; inactive
    // The sharing buttons, each shown where the album offers its way.
    lq::Ref<lq::Object> show_folder_button;
    lq::Ref<lq::Object> copy_button;
    lq::Ref<lq::Object> download_button;
    lq::Ref<lq::Object> share_button;
    lq::Vec2 frame{1040, 585};  // canvas units the picture may fill
    float swipe = 120;          // canvas units sideways that turn the page

    void on_enable() override;
    void on_disable() override;
    void pointer_down(const lq::PointerEvent& e) override;
    void pointer_held(const lq::PointerEvent& e) override;
    void pointer_up(const lq::PointerEvent& e) override;

    void show(AlbumOverlay& album, std::size_t index);
    void close();
    void ask_delete();
    void delete_picture();
    void keep();
    void show_in_folder();
    void copy_picture();
    void download_picture();
    void share_picture();

  private:
    void offer_sharing();
    lq::Vec2 local(const lq::PointerEvent& e) const;
    void turn(int step);
    void drop_photo();
    void say(const lq::Wording& what);
    bool confirming() const;

    AlbumOverlay* album_ = nullptr;  // the grid it was opened from
    std::size_t index_ = 0;
    std::shared_ptr<lq::Texture> full_;  // shared: components are copyable
    bool pressed_ = false;
    bool moved_ = false;
    lq::Vec2 press_at_{};
    int said_ = 0;             // the sequence that puts the note away
    bool sheet_open_ = false;  // the share sheet's answer is still to come
};
