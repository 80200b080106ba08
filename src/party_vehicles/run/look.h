// How a course looks: its theme, and its picture for the menu.
#pragma once

#include "party_vehicles/run/course.h"

namespace party_vehicles {

/// Heights of the far and the near backdrop in play, in world units.
inline constexpr float far_height = 4.2f;
inline constexpr float near_height = 2.6f;

/// How a course is dressed.
struct CourseTheme {
    std::string_view name;
    host::Rgba sky_top, sky_bottom;
    host::Art far, near, ground;
    /// The sun or the moon: it stays put in the sky while the course goes by. Some skies have none.
    host::Art light = {};
    host::Vec2 light_at{};  ///< from the middle of the view, units
    float light_size = 0;   ///< units
};

/// The theme that the course's file names.
const CourseTheme& theme_of(const Course& course);
/// The start of the course, seen from the side, in the course's own scenery.
host::Art course_picture(const Course& course);

}  // namespace party_vehicles
