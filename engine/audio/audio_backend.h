#pragma once
// Where audio sources send their sounds: the SDL_mixer device in a window,
// or nothing at all (headless) with the same timing. Either way every start
// is recorded, so scripts and tests can check what played.
#include <map>
#include <string>
#include <vector>

namespace lq {

class AssetLibrary;

class AudioBackend {
  public:
    explicit AudioBackend(const AssetLibrary* assets) : assets_(assets) {}
    virtual ~AudioBackend() = default;

    // Seconds; 0 when the clip has no readable file (yet).
    double clip_length(const std::string& clip);
    // A channel id for stop(), or -1 when nothing could be played.
    virtual int play(const std::string& clip, bool loop, float volume) = 0;
    virtual void stop(int channel) = 0;

    // Silences music and effects at once, or gives them back. Sounds go on
    // starting and keep their timing while muted, so a game that turns its
    // sound back on hears the music where it would be.
    void set_muted(bool muted) {
        muted_ = muted;
        apply_muted(muted);
    }
    bool muted() const { return muted_; }

    // The audio source object names started, in order.
    void record(const std::string& source_name) { started_.push_back(source_name); }
    const std::vector<std::string>& started() const { return started_; }

  protected:
    std::string path_of(const std::string& clip) const;
    // The path of a clip's file still on its way (asset_library.h), "" when none is.
    std::string coming_path_of(const std::string& clip) const;
    virtual void apply_muted(bool) {}

  private:
    bool muted_ = false;
    const AssetLibrary* assets_;
    std::map<std::string, double> lengths_;
    std::vector<std::string> started_;
};

// The length of a WAV file's sound from its header; 0 when the file is no
// WAV, or when its sound runs past the end of the file (damaged or cut
// short), which is then no sound to load.
double wav_seconds(const std::string& path);
// The same of an Ogg Vorbis file, from its pages; 0 when it is none.
double ogg_seconds(const std::string& path);

class SilentAudio final : public AudioBackend {
  public:
    using AudioBackend::AudioBackend;
    int play(const std::string&, bool, float) override { return -1; }
    void stop(int) override {}
};

}  // namespace lq
