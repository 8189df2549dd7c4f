#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "messages/FightRecords.h"

namespace tolvane::test {

// One fight of the loopback game server as it starts: the package the client
// plays, the role's snapshot (its hero units), the units the start request
// named with their line-up positions (0: the position the snapshot gives),
// the point's monsters and the random values the server sends.
struct LoopbackFight {
    struct Hero {
        int64_t lOnlyID = 0;
        int32_t nPosition = 0;
        bool operator==(const Hero&) const = default;
    };

    std::filesystem::path content;
    std::string strSnapshot;
    std::vector<Hero> lstHero;
    std::vector<SMonsterInfo> lstMonster;
    std::vector<int32_t> lstRandValues;
};

// The verdict of the fight (win, rounds, each unit's begin and end HP; key
// and map point left for the caller) from the client's own server-fight
// simulation: the game boots on the package to the login screen, takes the
// snapshot, builds the fighters the way the battle set-up does and runs the
// simulation with the random values. It runs in this process's own game
// state and puts the process back to its start-up state when it ends, so
// nothing else may use the game's state in this process meanwhile (no
// client runs beside it). Nothing on failure, with the reason in `error`.
std::optional<SServerFightData_v2> DecideLoopbackFight(const LoopbackFight& fight, std::string& error);

// Boots the game on the package to its login screen, in this process's own
// game state with a data folder of its own, and runs `atLogin` there once;
// the process is back at its start-up state when this returns (no client may
// run beside it). False, with the reason in `error`, when the package did not
// boot that far.
bool AtPackageLoginScreen(const std::filesystem::path& content, const std::function<void()>& atLogin,
                          std::string& error);

}  // namespace tolvane::test
