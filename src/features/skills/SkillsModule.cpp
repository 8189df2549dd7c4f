#include "features/skills/SkillsModule.h"

#include <memory>

#include "features/skills/HeroSkillLogic.h"
#include "features/skills/LearnSkillLogic.h"
#include "features/skills/LearnSkillNet.h"
#include "ui/AllUIDefines.h"

namespace tolvane {

void RegisterSkillsWindows() {
    AllUIDefines::SetLogicMaker(HeroSkillLogic::kWindowID, [] { return std::make_shared<HeroSkillLogic>(); });
    AllUIDefines::SetLogicMaker(LearnSkillLogic::kWindowID, [] { return std::make_shared<LearnSkillLogic>(); });
}

void InstallSkillsModule() {
    RegisterSkillsWindows();
    LearnSkillNet::InstallMsgHandlers();
}

}  // namespace tolvane
