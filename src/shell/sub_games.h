// The few places where the shell reaches into a sub-game. The game supplies its end of each.
#pragma once

#include "host/host.h"

namespace shell {

enum class SubGame { duel, toss, hook };

/// Base of the music or the manager that a sub-game keeps across its scenes, and that the way out removes.
class KeptForSubGame : public host::Component {
public:
    explicit KeptForSubGame(SubGame owner) : owner(owner) {}
    const SubGame owner;
};

/// Destroys what that sub-game kept, if it kept anything.
void dismiss(SubGame game);
/// Destroys what every other sub-game kept. A sub-game's kept object calls it once it is kept: roads
/// through another game's menus can bring the first one's music along.
void dismiss_others(SubGame game);

/// Inherit this beside `Component`, on an active object, in a scene whose back key waits for the round to
/// end.
class RoundInPlay {
public:
    virtual ~RoundInPlay() = default;
    virtual bool round_is_running() const = 0;
};

bool round_is_running();

/// The slide race's rider, as far as a watched video concerns it.
class SkinPicker : public host::Component {
public:
    /// Shows whether that skin is owned.
    virtual void IsUnlock(int index) = 0;

    static constexpr int skin_count = 9;
    /// The skin on show.
    static int chosen_skin() { return host::store().get_index("ColorIndex", skin_count); }
    /// Holds 1 once the skin is owned.
    static std::string skin_key(int index) { return fmt::format("cubeMaterial{}", index); }
};

/// The engine settings that the party plays under: landscape, weak 3D gravity, and 2D queries that
/// see fresh poses and pass through triggers and the collider they start in.
void use_party_settings(bool party);

}  // namespace shell
