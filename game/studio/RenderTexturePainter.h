#pragma once
// The polish surface of a nail: a canvas (an offscreen texture) in which
// brush strokes accumulate, shown on a flat quad over the nail through the
// nail-shape mask. Strokes are drawn in canvas texels (x right, y down,
// 100 texels to a unit of the quad) either as a row of brush stamps or as
// a vector band with round ends; the kind of painting picks the two
// materials (the pen's and the display's).
//
// Read-back: where a stroke drawn with an opaque pen and the vector band
// (or the opaque core of the brush tip) has passed, a canvas texel holds the
// pen colour exactly, with alpha 1. The pen blends SrcAlpha / OneMinusSrcAlpha
// for colour and alpha alike, so only a tip's soft rim, landing later on
// painted texels, lowers their alpha; the design scenes paint with bands and
// a hard round tip. A band's edge is softened by a rim a texel and a half
// wide drawn under the paint (OneMinusDstAlpha / One), so a nail seen
// large shows no steps and no painted texel is changed by it.
//
// The canvas persists, with every stroke, for the life of the scene: a new
// nail shape only changes the mask, so old paint shows through the new
// outline. Each stroke (press to release) that changed the canvas is a step
// that Undo takes back, and the stroke's PaintHost hears of it; resetting or
// clearing the canvas forgets them.
//
// The mode scripts give a surface its mask when the shape changes
// (maskTexture; the quad's MeshRenderer shows canvasMat, whose "_MaskTex"
// that sets) and its pen colour when a polish colour is chosen (penColor);
// they enable the nail's GameViewController while its polish page is open.
// While a stroke is drawn the surface shows the brush of the PaintHost that
// serves GameManager's mode and sets its paint_helper; the host is found
// when the stroke starts and kept until it ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/studio/CanvasUndo.h"

class PaintHost;

namespace lq {
class MeshRenderer;
struct PointerEvent;
}  // namespace lq

enum class PaintType : int { Scribble = 0, DrawLine = 1, DrawColorfulLine = 2, None = 100 };

// What the scene sets; a clone copies these and nothing else.
struct RenderTexturePainterSettings {
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    bool useSourceTexSize = true;
    int m_canvasWidth = 512, m_canvasHeight = 512;
    lq::Color m_canvasColor{1, 1, 1, 0};
    PaintType paintType = PaintType::Scribble;
    bool useVectorGraphic = true;
    const lq::Texture* penTex = nullptr;
    const lq::Texture* m_sourceTex = nullptr;
    const lq::Texture* m_maskTex = nullptr;
    int m_cullMode = 2;
    lq::Color m_penColor{1, 0, 0, 1};
    float brushScale = 1;
    float drawLerpDamp = 0.02f;  // stamp spacing over the brush size
    std::vector<lq::Color> paintColorful{{1, 0, 0, 1}, {0, 1, 0, 1}};
    float colorChangeRate = 1;  // colour cycles per second
    bool isAutoInit = false;
    bool isAutoDestroy = true;
    bool isShowSource = false;
};

class RenderTexturePainter : public lq::Behaviour, public RenderTexturePainterSettings {
  public:
    RenderTexturePainter() = default;
    RenderTexturePainter(const RenderTexturePainter& other)
        : lq::Behaviour(other), RenderTexturePainterSettings(other) {}

    void start() override;
    void on_destroy() override;

    // Makes the quad and both materials, once, and the canvas when it shows
    // from the start; a blank canvas of strokes waits for its first stroke.
    void Init();
    // One stamp where the pointer went down, at the router's world point,
    // where the stroke then starts. Null arguments take penTex, the pen
    // material and the canvas.
    void ClickDraw(const lq::PointerEvent& at, const lq::Texture* pen, float pen_scale,
                   const lq::Material* material, lq::RenderTexture* target);
    // Continues the stroke to the pointer.
    void Drawing(const lq::PointerEvent& at, bool drawOutside);
    void EndDraw();
    void ResetCanvas();
    void ClearCanvas();
    // Takes back the last stroke, if there is one. A stroke being drawn is
    // ended there first and is the one taken back: a finger that slides
    // from the nail onto the undo button takes back what it just painted.
    void Undo();
    bool can_undo() const { return undo_.steps() > 0 || undo_.open(); }
    const CanvasUndo& undo_steps() const { return undo_; }
    // Keeps only the newest strokes, for a history that can no longer
    // reach the older ones.
    void keep_strokes(std::size_t strokes) { undo_.keep_newest(strokes); }

    void maskTexture(const lq::Texture* texture);
    void penColor(lq::Color color);
    void canvasColor(lq::Color color);
    void sourceTexture(const lq::Texture* texture);
    // The canvas, made now if it was waiting; null before Init or when no
    // canvas can be made.
    lq::RenderTexture* renderTexture() { return canvas(); }
    bool has_canvas() const { return m_rt != nullptr; }
    lq::Material& penMat() { return m_penMat; }
    const lq::Material& canvasMat() const { return m_canvasMat; }

    bool inited() const { return m_inited; }
    bool drawing() const { return m_isDrawing; }
    lq::Color current_pen_color() const { return m_penColor; }
    int colorful_index() const { return m_colorfulIndex; }

    // A world point on the canvas: (u, v) with v up, and the texel point.
    struct CanvasPoint {
        lq::Vec2 uv;
        lq::Vec2 texel;
    };
    CanvasPoint to_canvas(lq::Vec3 world) const;

  private:
    lq::RenderTexture* canvas();
    void show_canvas();
    void build_display_material();
    void build_pen_material();
    void build_quad();
    void draw_segment(lq::Vec2 from, lq::Vec2 to, bool drawOutside);
    void stamp_row(lq::Vec2 from, lq::Vec2 to, bool drawOutside);
    void vector_band(lq::Vec2 from, lq::Vec2 to, bool drawOutside);
    void drift_colorful_pen();
    // Shows the mode's brush and records the painting, or hides the brush.
    void mode_hook(bool show);
    // The mode script the stroke in progress serves, found once per stroke.
    PaintHost* stroke_host();
    lq::Rect canvas_rect() const;
    // Before a stroke first paints: what its step takes back.
    void open_step();
    void log_once(bool& said, const std::string& what);

    std::unique_ptr<lq::RenderTexture> m_rt;
    CanvasUndo undo_;
    bool m_inited = false;
    lq::Material m_penMat;
    lq::Material m_canvasMat;
    int m_colorfulIndex = 1;
    float m_colorfulTime = 0;
    bool m_isDrawing = false;
    lq::Vec2 m_prevMousePosition;
    lq::Ref<lq::MeshRenderer> quad_;
    lq::Ref<lq::Component> host_;  // the stroke's PaintHost, while it lives
    bool said_no_canvas_ = false, said_no_tip_ = false, said_no_host_ = false;
};
