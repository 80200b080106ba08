// The two tournaments whose games the players pick one by one.
#pragma once

#include "host/host.h"

namespace party {

/// A list of picks. When it is full, the tournament begins.
class PickedTournament : public host::Component {
public:
    int GameCount = 0;
    std::vector<std::string> Levelname;
    bool IsEnd = false;
    host::Clip ButtonSound, ButtonSoundBack;

    bool full() const { return GameCount >= std::ssize(Levelname); }
    void Pick(const std::string& scene);
    void PlaySound() const { host::play_sound(ButtonSound); }
    void ClearLevels();
    virtual void StartGame() { host::load_scene(Levelname.front()); }

    void on_step() override;

protected:
    explicit PickedTournament(int games) : Levelname(games) {}
    virtual void Save();
};

class BigTournament : public PickedTournament {
public:
    BigTournament() : PickedTournament(5) {}

protected:
    void Save() override;
};

class VsTournamentScript : public PickedTournament {
public:
    VsTournamentScript() : PickedTournament(3) {}

    void StartGame() override;
};

/// A pick button.
class ChoseButtonScript : public host::Component {
public:
    host::Ref<PickedTournament> setup;
    std::string MyLevelName;
    std::vector<std::string> maps;  ///< if any, each press draws `MyLevelName` from them
    host::Ref<host::Label> Mytext;  ///< the number of its latest pick

    void MyButton();

    void on_step() override;
};

}  // namespace party
