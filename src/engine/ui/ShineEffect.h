#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// A band of light that sweeps across the image on its object, left to right, then rests for
// `interval` seconds before the next sweep (or stops after one, without `loop`). Runs on real time,
// like the views, so it keeps shining in a paused game. The UI renderer draws the band.
class ShineEffect : public Component {
public:
    float duration = 0.8f;
    float interval = 1.4f;
    bool loop = true;
    // Band width as a fraction of the image width, and its lean from upright.
    float width = 0.28f;
    float slant = 20.0f;
    Color color{1.0f, 1.0f, 1.0f, 0.55f};

    static void Reflect(Reflector<ShineEffect>& r);

    // Starts a sweep from the left edge, also when one is under way.
    void Play();
    // Stops and resets: no band until the next Play.
    void Stop();

    bool IsPlaying() const { return _playing; }
    // Where the band is in the current sweep: 0 at the left edge, 1 past the right edge (and while
    // resting between sweeps).
    float progress() const { return _progress; }
    // Whether the band is over the image now.
    bool IsSweeping() const { return _playing && _progress < 1.0f; }

    // Moves the effect on by `seconds`; the renderer's frame does it through Update.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    bool _playing = false;
    float _progress = 0.0f;
    float _elapsed = 0.0f;
};

}  // namespace engine
