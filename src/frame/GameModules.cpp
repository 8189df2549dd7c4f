/*
 * Holds the two ordered lists that start the game's modules: the full installation, and the window
 * part alone for callers that only need a window table.
 */
#include "frame/GameModules.h"

#include "account/AccountWindows.h"
#include "battle/BattleModule.h"
#include "character/CharacterModule.h"
#include "creatures/CreaturesModule.h"
#include "features/activities/ActivitiesModule.h"
#include "features/exploration/ExplorationModule.h"
#include "features/growth/GrowthModule.h"
#include "features/hero/HeroModule.h"
#include "features/items/ItemsModule.h"
#include "features/shops/ShopsModule.h"
#include "features/skills/SkillsModule.h"
#include "player/PlayerModule.h"
#include "ui/UIModule.h"
#include "world/WorldModule.h"

namespace tolvane {

// A new module needs its call here and, if it has windows, another in RegisterGameWindows at the
// matching place.
void InstallGameModules() {
    InstallPlayerModule();
    InstallCharacterModule();
    InstallWorldModule();
    InstallCreaturesModule();
    InstallUIModule();
    InstallBattleModule();
    InstallAccountModule();
    InstallHeroModule();
    InstallGrowthModule();
    InstallSkillsModule();
    InstallItemsModule();
    InstallShopsModule();
    InstallExplorationModule();
    InstallActivitiesModule();
}

// The player, character and world modules have no call in this list; the other eleven keep the
// order of InstallGameModules.
void RegisterGameWindows() {
    RegisterCreaturesWindows();
    RegisterUIWindows();
    RegisterBattleWindows();
    RegisterAccountWindows();
    RegisterHeroWindows();
    RegisterGrowthWindows();
    RegisterSkillsWindows();
    RegisterItemsWindows();
    RegisterShopsWindows();
    RegisterExplorationWindows();
    RegisterActivitiesWindows();
}

}  // namespace tolvane
