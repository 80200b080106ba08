// The party menu: its panels, and the choices that lead to a game.
#pragma once

#include "party/game_controller.h"

namespace party {

class MenuController : public host::Component {
public:
    /// Indexes into `Cam`.
    enum Panel { game_list, player_count, run_maps, tank_maps, race_maps, tournaments, panel_count };

    static inline host::Ref<MenuController> instance;
    /// The game button whose badge asked for a video.
    static inline host::Ref<host::Object> itemToUnlock;
    /// Set by a game on its way back, so that its map panel opens again.
    static inline host::Static<MapPanel> isOpenMap{MapPanel::none};

    std::array<host::Ref<host::Object>, panel_count> Cam;
    host::Ref<host::Object> BotsCam, RandomCamera, RandomTanksCamera, BigTournamentCamera, VSTournamentCamera;
    std::vector<host::Ref<host::Object>> GameModeRaceNo,
        GameModeRaceYes;  ///< the off and on faces of the tabs
    std::vector<host::Ref<host::Object>> GameModeTankNo, GameModeTankYes;
    std::array<host::Ref<host::Object>, 3> TankMaps;  ///< classic, capture the flag, deathmatch
    std::vector<host::Ref<host::Object>> VSButton;
    host::Ref<host::Object> VSblackButton;
    host::Clip ButtonSound, LockSound, ButtonBack;

    Panel GameNum = game_list;  ///< the panel that follows the player count
    bool needMap = false;       ///< if not, `LevelName` follows it
    std::string LevelName;

    void SoccerGameButton() { PlaySingle("Soccer"); }
    void SumoGameButton() { PlaySingle("Sumo"); }
    void SeaBattleGameButton() { PlaySingle("SeaBattle"); }
    void GhostGameButton() { PlaySingle("Ghost"); }
    void BumperGameButton() { PlaySingle("Bumpercar"); }
    void ColorGameButton() { PlaySingle("ColorDash"); }
    void BoxGameButton() { PlaySingle("BoxGame"); }
    void NinjaGameButton() { PlaySingle("Ninja"); }
    void ChickenGameButton() { PlaySingle("ChikkenGame"); }
    void BankGameButton() { PlaySingle("BankGame"); }
    void BombGameButton() { PlaySingle("BomberGame"); }

    void StickmanRun() { OpenMaps(run_maps); }
    void TankGameButton() { OpenMaps(tank_maps); }
    void RaceGameButton() { OpenMaps(race_maps); }
    /// Every map button: "RunMap1", "TankButton1", "TankButtonDeath1", "TankButtonFlag1", "RaceButton1" and
    /// on.
    void MapButton(std::string_view scene);

    void GameMode1Race() { ChooseRaceMode(0); }
    void GameMode2Race() { ChooseRaceMode(1); }
    void GameMode1Tank() { ChooseTankMode(0, 0); }
    void GameMode2Tank() { ChooseTankMode(1, 2); }
    void GameMode3Tank() { ChooseTankMode(2, 1); }

    void Player1();
    void Player2() { AskAboutBots(2); }
    void Player3() { AskAboutBots(3); }
    void Player4();
    void NeedBotYes() { AnswerAboutBots(1); }
    void NeedBotNo() { AnswerAboutBots(0); }

    void TournamentButton();
    void TournamentRandom() { OpenTournament(*RandomCamera); }
    void TournamentTanksRandom() { OpenTournament(*RandomTanksCamera); }
    void TournamentBigButton() { OpenTournament(*BigTournamentCamera); }
    void TournamentVSButton() { OpenTournament(*VSTournamentCamera); }

    void BackToTournaments() { CloseTournament(*BigTournamentCamera); }
    void BackToTournamentsVS() { CloseTournament(*VSTournamentCamera); }
    void BackToMainMenu();
    void BackToPlayers();

    /// A video was watched for `itemToUnlock`.
    void VideoRewarded();

    void on_create() override;
    void on_start() override;

private:
    void PlaySingle(std::string scene);
    void OpenMaps(Panel panel);
    void ChooseRaceMode(int mode);
    void ChooseTankMode(int tab, int page);
    void SetHumans(int humans);
    void AskAboutBots(int humans);
    void AnswerAboutBots(int answer);
    /// On to the panel `GameNum`, or into the game.
    void ContinueFrom(host::Object& panel);
    void OpenTournament(host::Object& panel);
    void CloseTournament(host::Object& panel);
};

/// Covers a game button while videos are offered, until one is watched for it.
class LockButton : public host::Component {
public:
    bool isLock = false;  ///< true once its game is unlocked

    void UnlockItemForVideo();

    void on_start() override;
    void on_frame() override;
};

/// A button that asks for a video which pays nothing.
class UnLockNewGame : public host::Component {
public:
    void on_start() override;
};

/// Whether a game button of that name can be unlocked.
bool is_unlock_name(std::string_view name);

}  // namespace party
