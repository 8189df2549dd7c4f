#include "features/skills/SkillsModule.h"

#include <memory>

#include "features/skills/HeroSkillLogic.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "features/skills/LearnSkillLogic.h"
#include "features/skills/LearnSkillNet.h"
#include "features/skills/SkillTrickLevelUpLogic.h"
#include "features/skills/SkillTrickLogic.h"
#include "features/skills/SkillsView.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"

namespace tolvane {

namespace {

template <class W>
void Maker() {
    AllUIDefines::SetLogicMaker(W::kWindowID, [] { return std::make_shared<W>(); });
}

}  // namespace

void RegisterSkillsWindows() {
    UILayouts::Declare(HeroSkillUI::Layout());
    UILayouts::Declare(LearnSkillUI::Layout());
    Maker<HeroSkillLogic>();
    Maker<LearnSkillLogic>();
    Maker<HeroTuPoSpeedLogic>();
    Maker<SkillTrickLogic>();
    Maker<SkillTrickLevelUpLogic>();
}

void InstallSkillsModule() {
    RegisterSkillsWindows();
    LearnSkillNet::InstallMsgHandlers();
}

}  // namespace tolvane
