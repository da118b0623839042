/*
 * Paints pointer strokes into an offscreen canvas and shows that canvas on a quad. Init prepares
 * the quad and the materials, and canvas() makes the texture when it is first needed. A press goes
 * to ClickDraw, moves go to Drawing, which joins the last point to the new one with stamps or a
 * band, and the release goes to EndDraw. Before paint lands on the canvas, the stroke's undo step
 * is opened and the mode script is told; EndDraw closes both. Until Init has succeeded, presses
 * and moves are ignored.
 */
#include "game/studio/RenderTexturePainter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/input/pointer_event.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/scene/enum_codec.h"
#include "engine/scene/registry.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/PaintHost.h"
#include "game/studio/PaintStroke.h"

namespace {

constexpr float kTexelsPerUnit = 100;
// How far a vector band's soft rim reaches beyond its radius.
constexpr float kRimTexels = 1.5f;

bool line_kind(PaintType t) {
    return t == PaintType::DrawLine || t == PaintType::DrawColorfulLine;
}

}  // namespace

// Scene files write the kind by its name or its number.
template <>
struct lq::FieldCodec<PaintType> {
    static bool decode(const FieldValue& v, PaintType& out, LoadContext&, std::string& error) {
        static constexpr lq::EnumName<PaintType> kKinds[] = {
            {"Scribble", PaintType::Scribble},
            {"DrawLine", PaintType::DrawLine},
            {"DrawColorfulLine", PaintType::DrawColorfulLine},
            {"None", PaintType::None}};
        return lq::decode_enum(v, kKinds, out, error, lq::EnumNumbers::Yes);
    }
};

LQ_REGISTER(RenderTexturePainter) {
    r.field("m_SortingLayerName", &RenderTexturePainter::m_SortingLayerName)
        .field("m_SortingOrder", &RenderTexturePainter::m_SortingOrder)
        .field("useSourceTexSize", &RenderTexturePainter::useSourceTexSize)
        .field("m_canvasWidth", &RenderTexturePainter::m_canvasWidth)
        .field("m_canvasHeight", &RenderTexturePainter::m_canvasHeight)
        .field("m_canvasColor", &RenderTexturePainter::m_canvasColor)
        .field("paintType", &RenderTexturePainter::paintType)
        .field("useVectorGraphic", &RenderTexturePainter::useVectorGraphic)
        .field("penTex", &RenderTexturePainter::penTex)
        .field("m_sourceTex", &RenderTexturePainter::m_sourceTex)
        .field("m_maskTex", &RenderTexturePainter::m_maskTex)
        .field("m_cullMode", &RenderTexturePainter::m_cullMode)
        .field("m_penColor", &RenderTexturePainter::m_penColor)
        .field("brushScale", &RenderTexturePainter::brushScale)
        .field("drawLerpDamp", &RenderTexturePainter::drawLerpDamp)
        .field("paintColorful", &RenderTexturePainter::paintColorful)
        .field("colorChangeRate", &RenderTexturePainter::colorChangeRate)
        .field("isAutoInit", &RenderTexturePainter::isAutoInit)
        .field("isAutoDestroy", &RenderTexturePainter::isAutoDestroy)
        .field("isShowSource", &RenderTexturePainter::isShowSource)
        .op("ResetCanvas", &RenderTexturePainter::ResetCanvas)
        .op("ClearCanvas", &RenderTexturePainter::ClearCanvas)
        .op("Undo", &RenderTexturePainter::Undo);
}

// Without isAutoInit the surface stays idle until something else calls Init.
void RenderTexturePainter::start() {
    if (isAutoInit) Init();
}

// The caller's flag limits the message to one per component. Messages that share a flag silence
// each other: after a missing tip is logged, bad stamp spacing is not.
void RenderTexturePainter::log_once(bool& said, const std::string& what) {
    if (said) return;
    said = true;
    SceneLookup(*this).log("\"" + object().path() + "\" " + what);
}

// Does nothing once it has succeeded. A failure leaves m_inited false, so a later call tries
// again.
void RenderTexturePainter::Init() {
    if (m_inited) return;
    if (useSourceTexSize && m_sourceTex) {
        m_canvasWidth = m_sourceTex->width;
        m_canvasHeight = m_sourceTex->height;
    }
    if (!engine().service<lq::Offscreen>() || m_canvasWidth <= 0 || m_canvasHeight <= 0) {
        log_once(said_no_canvas_, engine().service<lq::Offscreen>()
                                      ? "has an empty canvas size"
                                      : "has no canvas: nothing draws offscreen here");
        return;
    }
    // The display material must be built before the pen's: for Scribble, build_pen_material sets
    // m_canvasColor's alpha to 0, and the display material has to copy the colour before that.
    build_display_material();
    build_quad();
    build_pen_material();
    m_inited = true;
    // A blank canvas of strokes shows nothing: it is made at the first stroke
    // (or when someone reads it), so five nails waiting for polish cost no
    // offscreen pages. A canvas that shows its source is seen at once.
    if (!line_kind(paintType) || isShowSource) canvas();
}

// A failure is not remembered, so the next call tries again; callers must accept null.
lq::RenderTexture* RenderTexturePainter::canvas() {
    if (m_rt || !m_inited) return m_rt.get();
    lq::Offscreen* offscreen = engine().service<lq::Offscreen>();
    if (!offscreen) return nullptr;
    auto made = std::make_unique<lq::RenderTexture>(*offscreen, m_canvasWidth, m_canvasHeight,
                                                    object().name() + " canvas");
    if (!made->valid()) {
        log_once(said_no_canvas_, "could not make its canvas of " + std::to_string(m_canvasWidth) +
                                      "x" + std::to_string(m_canvasHeight));
        return nullptr;
    }
    // m_rt is set before the two calls below because both work on it: show_canvas takes its
    // texture, and ResetCanvas leaves without clearing when it is null.
    m_rt = std::move(made);
    show_canvas();
    if (!isShowSource) {
        ResetCanvas();
    } else if (m_sourceTex) {
        lq::Material copy;
        // One / Zero replaces the canvas's texels, alpha included, so nothing of their earlier
        // content mixes with the source.
        copy.blend_src = lq::BlendFactor::One;
        copy.blend_dst = lq::BlendFactor::Zero;
        m_rt->draw_texture(canvas_rect(), *m_sourceTex, copy);
    }
    return m_rt.get();
}

void RenderTexturePainter::build_display_material() {
    lq::Material& m = m_canvasMat;
    m = lq::Material{};
    m.cull = lq::cull_mode_from(m_cullMode).value_or(lq::CullMode::Off);
    switch (paintType) {
        case PaintType::DrawLine:
        case PaintType::DrawColorfulLine:
            // Line kinds override the scene's canvas colour with white so that the strokes show
            // untinted. Paint blended onto a transparent black canvas already has its alpha
            // multiplied in, and the source factor One keeps the display from multiplying by it
            // again.
            m_canvasColor = {1, 1, 1, 1};
            m.blend_src = lq::BlendFactor::One;
            break;
        case PaintType::None:
            m.cutoff = 0.02f;
            break;
        case PaintType::Scribble:
            m.shader = lq::ShaderKind::Scribble;
            m.cutoff = 0.02f;
            m.source_tex = m_sourceTex;
            break;
    }
    m.color = m_canvasColor;
    m.mask_tex = m_maskTex;
}

void RenderTexturePainter::show_canvas() {
    if (paintType == PaintType::Scribble)
        m_canvasMat.render_tex = &m_rt->texture();
    else
        m_canvasMat.main_tex = &m_rt->texture();
    // The quad points at this component's own material, so a later change of mask or colour
    // reaches it without assigning the material again.
    if (lq::MeshRenderer* quad = quad_.get()) quad->material = &m_canvasMat;
}

void RenderTexturePainter::build_pen_material() {
    lq::Material& m = m_penMat;
    m = lq::Material{};
    m.cull = lq::cull_mode_from(m_cullMode).value_or(lq::CullMode::Off);
    m.color = m_penColor;
    m.main_tex = penTex;
    if (line_kind(paintType)) {
        m.alpha = m_penColor.a;
    } else {
        m.cutoff = 0.01f;
    }
    if (paintType == PaintType::Scribble) {
        // Destination factor One keeps what the canvas already holds in full, so Scribble stamps
        // add up instead of covering each other.
        m.blend_dst = lq::BlendFactor::One;
        m_canvasColor.a = 0;
    }
}

void RenderTexturePainter::build_quad() {
    // Half the canvas size in units at 100 texels to a unit: 512 texels give 2.56. It must agree
    // with kTexelsPerUnit, or strokes land away from the finger.
    float x = m_canvasWidth * 0.005f, y = m_canvasHeight * 0.005f;
    lq::Mesh mesh;
    // Texture rows run from the top here, so the top edge (+y) shows row 0.
    mesh.vertices = {{x, y}, {x, -y}, {-x, -y}, {-x, y}};
    mesh.uvs = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    mesh.triangles = {0, 1, 2, 2, 3, 0};
    // A renderer already on the object is reused, and its mesh and material are replaced.
    lq::MeshRenderer* quad = object().get<lq::MeshRenderer>();
    if (!quad) quad = &object().add<lq::MeshRenderer>();
    quad->mesh = std::move(mesh);
    // Nothing to show until the canvas is made (show_canvas).
    quad->material = nullptr;
    // The engine numbers its sorting layers; "Default" is layer 0.
    char* end = nullptr;
    long layer = std::strtol(m_SortingLayerName.c_str(), &end, 10);
    // The whole name must be a number: "3" picks layer 3, while "3a" or an empty name is logged
    // and falls back to layer 0.
    bool numbered = !m_SortingLayerName.empty() && end && *end == '\0';
    if (!numbered && m_SortingLayerName != "Default")
        SceneLookup(*this).log("\"" + object().path() + "\" has no sorting layer \"" +
                               m_SortingLayerName + "\"; it draws on the default layer");
    quad->sorting_layer = numbered ? static_cast<int>(layer) : 0;
    quad->sorting_order = m_SortingOrder;
    quad_ = quad;
}

lq::Rect RenderTexturePainter::canvas_rect() const {
    return {{0, 0}, {static_cast<float>(m_canvasWidth), static_cast<float>(m_canvasHeight)}};
}

// v runs up but texel rows run down, hence the flip. On a 512 x 512 canvas, local (1.28, 1.28)
// becomes 128 texels from the centre each way, uv (0.75, 0.75) and texel (384, 128).
RenderTexturePainter::CanvasPoint RenderTexturePainter::to_canvas(lq::Vec3 world) const {
    lq::Vec3 local = object().transform().inverse_transform_point({world.x, world.y, 0});
    lq::Vec2 l{local.x * kTexelsPerUnit, local.y * kTexelsPerUnit};
    float W = static_cast<float>(m_canvasWidth), H = static_cast<float>(m_canvasHeight);
    lq::Vec2 uv{(l.x + W / 2) / W, (l.y + H / 2) / H};
    return {uv, {uv.x * W, H - uv.y * H}};
}

void RenderTexturePainter::ClickDraw(const lq::PointerEvent& e, const lq::Texture* pen,
                                     float pen_scale, const lq::Material* material,
                                     lq::RenderTexture* target) {
    if (!m_inited) return;
    if (!pen) pen = penTex;
    if (!material) material = &m_penMat;
    CanvasPoint at = to_canvas(e.world);
    // The stroke starts where the finger went down, on the nail or beside
    // it: a quick swipe whose first move lands a frame later still paints
    // from here.
    m_isDrawing = true;
    m_prevMousePosition = at.texel;
    // A press beside the canvas leaves only the starting point: no stamp, no undo step and no
    // brush shown.
    if (!(at.uv.x >= 0 && at.uv.x < 1 && at.uv.y >= 0 && at.uv.y < 1)) return;
    if (!pen || pen->width <= 0 || pen->height <= 0) {
        log_once(said_no_tip_, "has no brush tip (penTex) to stamp with");
        return;
    }
    lq::Rect stamp =
        paint_stroke::centred(at.texel, pen->width * pen_scale, pen->height * pen_scale);
    if (!lq::overlaps(stamp, canvas_rect())) return;
    if (!target) target = canvas();
    if (!target) return;
    mode_hook(true);
    // penColor() changes only m_penColor, so the pen material has to take the colour here before
    // it is used.
    m_penMat.color = m_penColor;
    // Undo covers this surface's own canvas only; a stamp on another target opens no step.
    if (target == m_rt.get()) open_step();
    target->draw_texture(stamp, *pen, *material);
}

void RenderTexturePainter::Drawing(const lq::PointerEvent& e, bool drawOutside) {
    if (!m_inited || !canvas()) return;
    lq::Vec2 t = to_canvas(e.world).texel;
    // A move without a press starts the stroke at the current point. Its first segment then has no
    // length and paints nothing.
    if (!m_isDrawing) {
        m_isDrawing = true;
        m_prevMousePosition = t;
    }
    if (paintType == PaintType::DrawLine) m_penMat.color = m_penColor;
    if (paintType == PaintType::DrawColorfulLine) drift_colorful_pen();
    mode_hook(true);
    // The step has to open before the segment is drawn, or Undo could not take that segment back.
    open_step();
    draw_segment(m_prevMousePosition, t, drawOutside);
    m_prevMousePosition = t;
}

void RenderTexturePainter::drift_colorful_pen() {
    if (!paintColorful.empty()) {
        // The index starts at 1, which a list of a single colour does not have.
        if (m_colorfulIndex < 0 || m_colorfulIndex >= static_cast<int>(paintColorful.size()))
            m_colorfulIndex = 0;
        float step = static_cast<float>(engine().clock.dt()) * colorChangeRate;
        // Each call covers a share of the distance still left, so the colour nears its target
        // without quite reaching it. At dt 0.02 and rate 1 a call covers 2 percent; after about 50
        // calls the target changes, with roughly a third of the distance left.
        m_penColor = lq::lerp(m_penColor, paintColorful[m_colorfulIndex], step);
        m_colorfulTime += step;
        if (m_colorfulTime > 1) {
            m_colorfulTime = 0;
            m_colorfulIndex = (m_colorfulIndex + 1) % static_cast<int>(paintColorful.size());
        }
    }
    m_penMat.color = m_penColor;
}

void RenderTexturePainter::draw_segment(lq::Vec2 from, lq::Vec2 to, bool drawOutside) {
    if (useVectorGraphic)
        vector_band(from, to, drawOutside);
    else
        stamp_row(from, to, drawOutside);
}

void RenderTexturePainter::stamp_row(lq::Vec2 from, lq::Vec2 to, bool drawOutside) {
    if (!penTex || penTex->width <= 0 || penTex->height <= 0) {
        log_once(said_no_tip_, "has no brush tip (penTex) to stamp with");
        return;
    }
    float bw = brushScale * penTex->width, bh = brushScale * penTex->height;
    // The tip's smaller side sets the spacing: a 40 x 20 tip at scale 0.5 is 20 x 10, and a damp
    // of 0.02 puts the stamps 0.2 texels apart.
    float step = std::min(bw, bh) * drawLerpDamp;
    if (!(step > 0)) {
        log_once(said_no_tip_,
                 "cannot space its stamps: brushScale and drawLerpDamp must be above 0");
        return;
    }
    lq::Rect canvas = canvas_rect();
    for (lq::Vec2 c : paint_stroke::stamp_centres(from, to, step)) {
        lq::Rect stamp = paint_stroke::centred(c, bw, bh);
        if (drawOutside || lq::overlaps(stamp, canvas))
            m_rt->draw_texture(stamp, *penTex, m_penMat);
    }
}

void RenderTexturePainter::vector_band(lq::Vec2 from, lq::Vec2 to, bool drawOutside) {
    if (from == to) return;
    // Only the tip's width counts: 32 texels at scale 0.5 give a radius of 8. Without a tip,
    // brushScale itself is the radius in texels.
    float r = penTex ? brushScale * penTex->width * 0.5f : brushScale;
    // The whole band, not only its end: a swipe that leaves the nail within
    // one frame still paints up to the nail's edge.
    if (!drawOutside && !lq::overlaps(paint_stroke::reach(from, to, r), canvas_rect())) return;
    // The pen's colour is the material's; vertices stay white so it is not
    // taken twice.
    m_rt->draw_triangles(paint_stroke::band(from, to, r, lq::Color{}), m_penMat);
    // Then its soft rim, under what is painted: a texel already fully
    // painted keeps its colour exactly, so the polish reads back true.
    lq::Material under = m_penMat;
    under.blend_src = lq::BlendFactor::OneMinusDstAlpha;
    under.blend_dst = lq::BlendFactor::One;
    m_rt->draw_triangles(paint_stroke::rim(from, to, r, kRimTexels), under);
}

void RenderTexturePainter::open_step() {
    if (m_rt) undo_.begin(*m_rt);
}

// Unlike EndDraw, this does not report the ended stroke through stroke_kept. m_isDrawing stays
// set, so a finger still down carries on from its last point.
void RenderTexturePainter::Undo() {
    if (!m_rt) return;
    undo_.end(*m_rt);
    undo_.undo(*m_rt);
}

// host_ is dropped last because mode_hook looks the host up again when it is empty, which would
// carry this stroke's host over into the next one.
void RenderTexturePainter::EndDraw() {
    if (m_rt && undo_.end(*m_rt))
        if (PaintHost* host = stroke_host()) host->stroke_kept(*this);
    m_isDrawing = false;
    m_prevMousePosition = {};
    mode_hook(false);
    host_ = lq::Ref<lq::Component>();
}

// PaintHost is not a Component, so the reference holds the script as a Component and dynamic_cast
// crosses between the two. A failed search is not kept and runs again at the next call; an empty
// mode is not logged.
PaintHost* RenderTexturePainter::stroke_host() {
    if (lq::Component* kept = host_.get()) return dynamic_cast<PaintHost*>(kept);
    const std::string& mode = GameManager::Instance().mode;
    PaintHost* host = PaintHost::find(engine(), mode);
    if (!host) {
        if (!mode.empty())
            log_once(said_no_host_, "finds no active mode script for mode \"" + mode + "\"");
        return nullptr;
    }
    host_ = lq::Ref<lq::Component>(dynamic_cast<lq::Component*>(host));
    return host;
}

void RenderTexturePainter::mode_hook(bool show) {
    PaintHost* host = stroke_host();
    if (!host) return;
    // The flag is only ever raised here: hiding the brush at the stroke's end leaves it set.
    if (show) host->set_paint_helper(true);
    if (lq::Object* brush = host->paint_brush()) brush->set_active(show);
}

void RenderTexturePainter::ResetCanvas() {
    undo_.clear();
    if (!m_rt) return;
    // Line kinds clear to black because their display adds the canvas colour in full: white would
    // show even at alpha 0. The other kinds keep the canvas colour's red, green and blue.
    if (line_kind(paintType))
        m_rt->clear({0, 0, 0, 0});
    else
        m_rt->clear({m_canvasColor.r, m_canvasColor.g, m_canvasColor.b, 0});
}

void RenderTexturePainter::ClearCanvas() {
    undo_.clear();
    if (m_rt) m_rt->clear({0, 0, 0, 0});
}

// The field is set as well as the material because Init rebuilds the material from the fields; a
// mask given before Init would otherwise be lost.
void RenderTexturePainter::maskTexture(const lq::Texture* texture) {
    m_maskTex = texture;
    m_canvasMat.mask_tex = texture;
}

void RenderTexturePainter::penColor(lq::Color color) {
    m_penColor = color;
}

// For line kinds a colour set before Init does not last, since Init puts white in its place.
void RenderTexturePainter::canvasColor(lq::Color color) {
    m_canvasColor = color;
    m_canvasMat.color = color;
}

// A canvas already made keeps its size and content; the source is copied in only when the canvas
// is made.
void RenderTexturePainter::sourceTexture(const lq::Texture* texture) {
    m_sourceTex = texture;
    m_canvasMat.source_tex = texture;
}

void RenderTexturePainter::on_destroy() {
    // The quad shows a material of this component: it must not outlive it.
    lq::MeshRenderer* quad = quad_.get();
    if (quad) quad->material = nullptr;
    // Without isAutoDestroy the quad stays on its object, showing nothing, and the canvas lives
    // until this component is freed.
    if (!isAutoDestroy) return;
    ResetCanvas();
    m_rt.reset();
    m_inited = false;
    if (quad && !quad->destroyed()) quad->object().remove(*quad);
}
