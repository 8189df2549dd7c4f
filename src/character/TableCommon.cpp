#include "character/TableCommon.h"

#include <algorithm>
#include <vector>

#include "core/UnManagedHelper.h"
#include "frame/GameLaunch.h"
#include "platform/ProcessState.h"
#include "resources/LauncherLog.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CPreloadResourceTable.h"
#include "tables/CSkillTable.h"

namespace tolvane {

int32_t TableCommon::s_nCalls = 0;

namespace {
const bool kReset = platform::RegisterProcessReset(&TableCommon::Reset);

float PercentOf(eResLoadStage eStage) {
    const StageInfo* stage = LauncherLog::Instance().Stage(eStage);
    return stage ? stage->m_fPercent : 0.0f;
}
}  // namespace

void TableCommon::ParseData() {
    if (CPreloadResourceTable* table = CPreloadResourceTable::Instance()) table->GroupByResType();
}

void TableCommon::CalcLoadPercent() {
    ++s_nCalls;
    const CPreloadResourceTable* preload = CPreloadResourceTable::Instance();
    const int32_t types = preload ? static_cast<int32_t>(preload->GetPreloadTable().Count()) : 0;
    GameLaunch& launch = GameLaunch::GetInstance();
    const int32_t steps = types + launch.GetTotalNecessaryFileCount() - 1;
    if (steps <= 0) return;
    const float from = PercentOf(eResLoadStage_Start_Other);
    const float to = PercentOf(eResLoadStage_Other_Objects);
    const float percent = from + static_cast<float>(s_nCalls) / static_cast<float>(steps) * (to - from);
    launch.DrawResLoadeInfo(std::min(percent, to));
}

CItemPair* TableCommon::RandMarketItem(eMarketType eType, bool bByMoney, std::optional<int32_t> nMainHeroLevel) {
    if (!nMainHeroLevel) return nullptr;
    CItemTable* items = CItemTable::Instance();
    if (!items) return nullptr;
    const std::vector<CItemPair*>* list = items->GetMarketList(eType);
    if (!list) return nullptr;
    if (eType == eMT_Skill) {
        const CSkillTable* skills = CSkillTable::Instance();
        return skills ? items->GetItemPair(skills->RandSkillItem(bByMoney)) : nullptr;
    }
    if (eType != eMT_Equip) {
        if (list->empty()) return nullptr;
        return (*list)[static_cast<size_t>(UnManagedHelper::rand(static_cast<int32_t>(list->size())))];
    }
    const CommonXML& common = CommonXML::Instance();
    const int64_t lowest = static_cast<int64_t>(*nMainHeroLevel) - common.m_nMinEquipLevel;
    const int64_t highest = static_cast<int64_t>(*nMainHeroLevel) + common.m_nMaxEquipLevel;
    const CEquipTable* equips = CEquipTable::Instance();
    std::vector<CItemPair*> fitting;
    for (CItemPair* row : *list) {
        const CEquipPair* equip = equips ? equips->GetEquipPair(row->m_nID) : nullptr;
        if (equip && equip->m_nlevel >= lowest && equip->m_nlevel <= highest) fitting.push_back(row);
    }
    if (fitting.empty()) return nullptr;
    return fitting[static_cast<size_t>(UnManagedHelper::rand(static_cast<int32_t>(fitting.size())))];
}

}  // namespace tolvane
