// Small pictures thrown from an object.
#pragma once

#include "host/random.h"
#include "host/render/visual.h"

namespace host {

/// A value drawn anew for each particle.
struct Span {
    float low = 0;
    float high = 0;
};

/// Lengths are in the units of the object's own space, so one definition fits a scaled object on a canvas.
struct ParticleDef {
    Art art;                        ///< none gives discs
    std::vector<Rgba> colours{{}};  ///< each particle takes one
    int burst = 0;                  ///< thrown at once by `play`
    float rate = 0;                 ///< thrown each second while playing
    Span life{0.5f, 0.8f};          ///< seconds
    Span speed{1, 3};
    Span size{0.1f, 0.2f};
    Span spin;  ///< degrees a second
    float end_scale = 1;
    float fade = 0.4f;  ///< the last part of its life, over which it fades
    Vec3 direction{0, 1, 0};
    float spread = 180;  ///< degrees to each side of the direction
    bool flat = true;    ///< stay in the x-y plane
    Vec3 area;           ///< the size of the box they start in
    Vec3 gravity;
    float drag = 0;
    bool autoplay = true;        ///< whenever the object is shown
    bool destroy_after = false;  ///< destroy the object when the last particle is gone
    bool real_time = false;
};

/// Thrown particles stay where they are when the object moves on. They never touch the game's dice.
class Particles final : public Drawable {
public:
    ParticleDef def;

    explicit Particles(ParticleDef def, Sorting place = {});

    void play();
    /// Those in the air live on.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    void emit(int count);
    bool playing() const { return playing_; }

    void on_enable() override;
    void on_disable() override { clear(); }
    void on_late_frame() override;
    void draw(Painter& painter) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Rgba colour;
        float size;
        float angle;
        float spin;
        float age;
        float life;
    };

    float draw_from(Span span) { return dice_.range(span.low, span.high); }
    Vec3 draw_direction();

    Dice dice_;
    std::vector<Particle> particles_;
    float owed_ = 0;
    bool playing_ = false;
    bool burst_due_ = false;
};

}  // namespace host
