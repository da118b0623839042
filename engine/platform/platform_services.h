#pragma once
// The services a platform kind serves the engine, in one list. Each kind
// fills it from the backends it owns (platform.h), and Platform hands every
// entry to the engine as the service it serves, so a new service is added
// here once and every kind must say what serves it: the entries are
// references, each of a type of its own, so a kind that leaves one out or
// lists them out of order does not compile. A kind without a feature
// serves an explicit null backend of it (null_ads.h).
namespace lq {

class AdService;
class AudioBackend;
class Browser;
class Offscreen;
class PhotoAlbum;
class Reachability;
class Renderer;
class TextRasterizer;

struct PlatformServices {
    // Null for a run that draws no frames (headless without pixels).
    Renderer* renderer;
    Offscreen& offscreen;
    AudioBackend& audio;
    TextRasterizer& text;
    Browser& browser;
    PhotoAlbum& album;
    Reachability& reachability;
    AdService& ads;
};

}  // namespace lq
