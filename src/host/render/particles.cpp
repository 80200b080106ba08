/*
 * Moves particles and draws each as a picture or a disc. `play` only sets flags; the late frame
 * moves what is in the air, drops the expired, then throws the burst and the steady flow through
 * `emit`. Place, speed and size take in the object's scale when thrown, so drawing places
 * particles without the object's matrix.
 */
#include "host/render/particles.h"

#include "host/scene/static.h"
#include "host/time/clock.h"

namespace host {
namespace {

Static<std::uint32_t> next_seed{1};

}  // namespace

Particles::Particles(ParticleDef def, Sorting place) : def(std::move(def)), dice_(++*next_seed) {
    sorting = place;
}

void Particles::on_enable() {
    if (def.autoplay)
        play();
}

void Particles::play() {
    // With a rate of 0 there is only the burst, and `destroy_after` can end the object once that
    // is gone.
    playing_ = def.rate > 0;
    // Thrown at the end of the frame, when the object has its final place.
    burst_due_ = true;
}

Vec3 Particles::draw_direction() {
    if (def.flat)
        return around_z(dice_.range(-def.spread, def.spread)) * normalized(def.direction);
    // An even draw of the cosine spreads directions evenly over the cap; an even draw of the angle
    // would crowd the middle. A `spread` of 180 gives -1..1, the whole sphere. The root keeps the
    // length at 1: 0.6 along leaves 0.8 aside.
    const float along = dice_.range(std::cos(radians(def.spread)), 1);
    const Vec2 aside = direction(dice_.range(0, 360)) * std::sqrt(1 - along * along);
    return rotation_between(axis::forward, def.direction) * xyz(aside, along);
}

void Particles::emit(int count) {
    const float scale = std::abs(object().scale().x);
    for (int i = 0; i < count; ++i) {
        const Vec3 start = def.area * Vec3{dice_.value() - 0.5f, dice_.value() - 0.5f, dice_.value() - 0.5f};
        particles_.push_back(
            {.position = transform_point(object().drawn_matrix(), start),
             .velocity = object().rotation() * draw_direction() * (draw_from(def.speed) * scale),
             .colour = dice_.pick(def.colours),
             .size = draw_from(def.size) * scale,
             .angle = def.spin.low == def.spin.high ? 0 : dice_.range(0, 360),
             .spin = draw_from(def.spin),
             .age = 0,
             .life = draw_from(def.life)});
    }
}

void Particles::on_late_frame() {
    const float delta = def.real_time ? real_frame_time : frame_time();
    const Vec3 fall = def.gravity * (std::abs(object().scale().x) * delta);
    for (Particle& particle : particles_) {
        // Dividing slows without ever turning the motion round, however long the frame: a drag of
        // 2 over 0.5 s halves the speed.
        particle.velocity = (particle.velocity + fall) / (1 + def.drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    // Done before the throwing below, so new particles are first drawn at age 0, where they start.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (std::exchange(burst_due_, false))
        emit(def.burst);
    if (playing_) {
        // The fraction is carried over: at 30 a second and frames of 0.05 s, 1.5 are owed, one is
        // thrown and 0.5 waits, so the next frame throws two.
        owed_ += def.rate * delta;
        emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
    }
    if (def.destroy_after && !playing_ && particles_.empty())
        object().destroy();
}

void Particles::draw(Painter& painter) {
    // All are rasterised at the largest size, and scaled by the space.
    const float largest = def.size.high * std::abs(object().scale().x) * std::max(1.0f, def.end_scale);
    if (largest <= 0)
        return;
    const Vec2 shape = def.art ? def.art.size() / std::max(def.art.size().x, def.art.size().y) : Vec2{1};
    for (const Particle& particle : particles_) {
        const float aged = particle.age / particle.life;
        const float size = particle.size * lerp(1.0f, def.end_scale, aged);
        // With a `fade` of 0.4, a particle is opaque up to 0.6 of its life and half faded at 0.8.
        const Rgba colour = particle.colour.faded(def.fade > 0 ? clamp01((1 - aged) / def.fade) : 1);
        painter.use_space(compose(particle.position, painter.view().rotation, Vec3{size / largest}), 1);
        if (def.art)
            painter.picture(def.art, {}, shape * largest, particle.angle, colour);
        else
            painter.disc({}, largest / 2, colour);
    }
}

}  // namespace host
