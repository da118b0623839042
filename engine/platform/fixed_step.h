#pragma once
// The game advances in fixed steps of 1/60 s whatever the display's rate:
// a 144 Hz screen would otherwise grow, wipe and tween 2.4 times as fast as
// a phone. The interactive loop hands in the real time of each display
// frame and runs the steps that fell due; a frame with none due waits for
// the next one instead of drawing the same picture again, which also paces
// a display whose vsync does not wait (Xvfb, some drivers).
//
// A step falls due a little early (kEarly of a step), so that a 60 Hz
// display whose frames jitter around 1/60 s still runs one step per frame
// instead of none, then two; what is taken early is owed back, so the
// game keeps real time on average.
namespace lq {

class FixedStep {
  public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr double kEarly = 0.1;
    // A stall (a dragged window, a debugger) resumes as this many steps at
    // most, not as a jump that skips whole animations.
    static constexpr int kMostSteps = 4;

    // Adds the real seconds of a display frame; the steps now due.
    int advance(double real_seconds);
    // Real seconds until the next step falls due; 0 when one is due now.
    double until_next() const;
    // Forgets the time owed: after the game was in the background.
    void reset() { owed_ = 0; }

  private:
    double owed_ = 0;
};

}  // namespace lq
