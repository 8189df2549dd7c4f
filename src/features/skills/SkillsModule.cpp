#include "features/skills/SkillsModule.h"

#include <memory>

#include "features/skills/HeroSkillLogic.h"
#include "features/skills/LearnSkillLogic.h"
#include "features/skills/LearnSkillNet.h"
#include "features/skills/SkillsView.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"

namespace tolvane {

void RegisterSkillsWindows() {
    UILayouts::Declare(HeroSkillUI::Layout());
    UILayouts::Declare(LearnSkillUI::Layout());
    AllUIDefines::SetLogicMaker(HeroSkillLogic::kWindowID, [] { return std::make_shared<HeroSkillLogic>(); });
    AllUIDefines::SetLogicMaker(LearnSkillLogic::kWindowID, [] { return std::make_shared<LearnSkillLogic>(); });
}

void InstallSkillsModule() {
    RegisterSkillsWindows();
    LearnSkillNet::InstallMsgHandlers();
}

}  // namespace tolvane
