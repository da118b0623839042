#pragma once
// ALSA reports every step of a failed device search on stderr itself (eight
// "ALSA lib ..." lines on a machine with no sound card) before SDL can say
// anything. The game says once why it plays silently (SdlMixerAudio's log
// line, which carries SDL's reason); this turns ALSA's own report off.
namespace lq {

// Before SDL opens its audio: from then on ALSA's library, loaded or loaded
// later by SDL, keeps its errors to itself. Any thread, as often as asked;
// nothing where the library is missing (or on the web).
void quiet_alsa();

}  // namespace lq
