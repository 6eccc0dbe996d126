#pragma once

#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// A burst of small round quads thrown out from the object at once, falling under gravity, shrinking
// (or growing) from startSize to endSize over their lifetime. Simulated in Update on scaled game
// time, so a paused game freezes its effects and tests can step them without a window; drawn by
// the renderer. By default it plays each time its object is activated, which suits pooled effects.
class ParticleBurst : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};  // world space, or the object's space when not simulating in world
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    int count = 20;
    float lifetime = 0.8f;
    // Each particle lives between lifetime * (1 - lifetimeVariation) and lifetime.
    float lifetimeVariation = 0.3f;
    float speedMin = 1.5f;
    float speedMax = 3.5f;
    // Particles leave within this angle (degrees) of `direction`; 180 throws them every way.
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadAngle = 60.0f;
    float gravity = 6.0f;  // units per second squared, downwards
    float startSize = 0.15f;
    float endSize = 0.0f;
    Color color = Color::White();
    Ref<Sprite> texture;
    bool playOnEnable = true;
    // Bursts again each time the last particle dies, until stopped.
    bool loop = false;
    // In world space particles stay where they were thrown when the object moves on.
    bool simulateInWorldSpace = true;
    // Sizes follow the largest axis of the object's world scale, so scaling the object (a pop-in
    // tween) grows its particles too.
    bool scaleWithObject = false;

    static void Reflect(Reflector<ParticleBurst>& r);

    // Throws a fresh burst, replacing any particles still alive.
    void Play();
    // Removes every particle at once and stops looping.
    void Stop();
    bool isPlaying() const { return _playing; }

    // The material colour every particle is drawn with.
    void SetColor(const Color& newColor) { color = newColor; }

    const std::vector<Particle>& particles() const { return _particles; }
    // The size a particle is drawn at now.
    float SizeOf(const Particle& particle) const;
    // Where a particle is in world space now.
    glm::vec3 WorldPosition(const Particle& particle) const;

    // Advances the particles by `seconds`; Update calls it with the frame's scaled time.
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit();

    std::vector<Particle> _particles;
    bool _playing = false;
    std::minstd_rand _random{12345u};
};

}  // namespace engine
