#include "features/skills/SkillsModule.h"

#include <memory>

#include "features/skills/HeroSkillLogic.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "features/skills/SkillTrickLevelUpLogic.h"
#include "features/skills/SkillTrickLogic.h"
#include "ui/AllUIDefines.h"

namespace tolvane {

namespace {

template <class W>
void Maker() {
    AllUIDefines::SetLogicMaker(W::kWindowID, [] { return std::make_shared<W>(); });
}

}  // namespace

void RegisterSkillsWindows() {
    Maker<HeroTuPoSpeedLogic>();
    Maker<HeroSkillLogic>();
    Maker<SkillTrickLogic>();
    Maker<SkillTrickLevelUpLogic>();
}

void InstallSkillsModule() { RegisterSkillsWindows(); }

}  // namespace tolvane
