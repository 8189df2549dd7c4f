/*
 * Connects the skill windows to the rest of the program. Each of the eight windows gets a declared
 * widget layout and a maker stored under its window ID, and InstallSkillsModule adds the network
 * message handlers and a hook for opening the quality window.
 */
#include "features/skills/SkillsModule.h"

#include <memory>

#include "features/skills/CustomSkillLogic.h"
#include "features/skills/CustomSkillNet.h"
#include "features/skills/DeleteSkillLogic.h"
#include "features/skills/DeleteSkillNet.h"
#include "features/skills/HeroSkillLogic.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "features/skills/LearnSkillLogic.h"
#include "features/skills/LearnSkillNet.h"
#include "features/skills/LevelUpSkillQualityLogic.h"
#include "features/skills/SkillTrickLevelUpLogic.h"
#include "features/skills/SkillTrickLogic.h"
#include "features/skills/SkillsView.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "ui/UILayout.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The lambda captures nothing and builds a new controller on each call; W needs a kWindowID and a
// default constructor.
template <class W>
void Maker() {
    AllUIDefines::SetLogicMaker(W::kWindowID, [] { return std::make_shared<W>(); });
}

}  // namespace

// A new window needs a line in both halves, its layout and its maker.
void RegisterSkillsWindows() {
    UILayouts::Declare(HeroSkillUI::Layout());
    UILayouts::Declare(LearnSkillUI::Layout());
    UILayouts::Declare(SkillTrickUI::Layout());
    UILayouts::Declare(HeroTuPoSpeedUI::Layout());
    UILayouts::Declare(SkillTrickLevelUpUI::Layout());
    UILayouts::Declare(DeleteSkillUI::Layout());
    UILayouts::Declare(CustomSkillUI::Layout());
    UILayouts::Declare(LevelUpSkillQualityUI::Layout());
    Maker<HeroSkillLogic>();
    Maker<LearnSkillLogic>();
    Maker<HeroTuPoSpeedLogic>();
    Maker<SkillTrickLogic>();
    Maker<SkillTrickLevelUpLogic>();
    Maker<DeleteSkillLogic>();
    Maker<CustomSkillLogic>();
    Maker<LevelUpSkillQualityLogic>();
}

void InstallSkillsModule() {
    RegisterSkillsWindows();
    LearnSkillNet::InstallMsgHandlers();
    DeleteSkillNet::InstallMsgHandlers();
    CustomSkillNet::InstallMsgHandlers();
    // Callers can open the window through this hook without knowing its class. The page is set
    // before the window is shown, and a missing window is ignored.
    GameMainQueries::GetInstance().m_fnShowLevelUpSkillQuality = [](int32_t ePage) {
        LevelUpSkillQualityLogic* cauldron = Window<LevelUpSkillQualityLogic>();
        if (!cauldron) return;
        cauldron->SetCurSelType(ePage);
        cauldron->SetVisible(true);
    };
}

}  // namespace tolvane
