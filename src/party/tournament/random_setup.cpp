/*
 * Draws distinct maps for the tank slots and plays the opening of the three-slot panel. Slots
 * settle one after another by delay, and the panel runs a chain of timed sounds that ends by
 * saving the three names and loading the first game.
 */
#include "party/tournament/random_setup.h"

#include "party/catalogue.h"
#include "party/match.h"

namespace party {

using namespace host;

void RandomLevelTanks::on_start() {
    Draw();
    // The first slot keeps its draw. The second redraws after 1 second and the third after 2, so
    // each compares itself with slots that have settled.
    if (Level1)
        after(Level2 ? 2 : 1, &RandomLevelTanks::GetNewLevel);
}

void RandomLevelTanks::Draw() {
    LevelNum = dice().index(LevelSprite.size());
    object().get<Sprite>().art = LevelSprite.at(LevelNum);
    if (LevelNum < std::ssize(tank_maps))
        LevelName = tank_maps[LevelNum];
}

void RandomLevelTanks::GetNewLevel() {
    // With two pictures and both their names taken, the loop below would never end.
    if (LevelSprite.size() < 3)
        throw Problem("three different maps need three pictures");
    const auto taken_by = [this](const Ref<RandomLevelTanks>& slot) {
        return slot && slot->LevelName == LevelName;
    };
    do {
        Draw();
    } while (taken_by(Level1) || taken_by(Level2));
}

void CaseScript::on_start() {
    Source->loop = true;
    Source->clip = ScrollSound;
    Source->play();
    // The whole chain lasts 2.5 + 3 × 0.5 = 4 seconds, longer than the 2 that a third tank slot
    // waits.
    after(spin_seconds, &CaseScript::Sound1);
}

void CaseScript::Sound1() {
    Source->loop = false;
    Source->clip = OpenSound;
    Source->play();
    after(seconds_per_slot, &CaseScript::Sound2);
}

void CaseScript::Sound2() {
    Source->play();
    after(seconds_per_slot, &CaseScript::Sound3);
}

void CaseScript::Sound3() {
    Source->play();
    after(seconds_per_slot, &CaseScript::OpenLevel);
}

void CaseScript::OpenLevel() {
    begin_tournament(std::array{Level1->LevelName, Level2->LevelName, Level3->LevelName});
    load_scene(Level1->LevelName);
}

}  // namespace party
