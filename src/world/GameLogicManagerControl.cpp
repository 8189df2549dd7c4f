// The logic hub's server switch table and the main role's feature switches
// it drives.

#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/ControlPairs.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// A missing key while the table is still empty: every feature is on.
constexpr int32_t kUnsetVersionInfo = 999;

void EnterPairs(DictionaryView<int32_t, int32_t>& table, std::string_view strText, std::string_view strWho) {
    for (const auto& [nKey, nValue] : SplitControlPairs(strText, strWho))
        if (!table.ContainsKey(nKey)) table.Add(nKey, nValue);
}

}  // namespace

int32_t GameLogicManager::GetVersionInfo(int32_t nKey) const {
    if (m_dicVersionByServerContorl.Count() == 0) return nKey != 0 ? kUnsetVersionInfo : 0;
    const int32_t* value = m_dicVersionByServerContorl.Find(nKey);
    return value ? *value : 0;
}

void GameLogicManager::ParseVersionByServerContorl(std::string_view strText) {
    EnterPairs(m_dicVersionByServerContorl, strText, "ParseVersionByServerContorl");
    CMainRole* role = GameMain::m_GameMainPlayer.get();
    if (!role) return;
    const auto on = [this](int32_t nKey) { return GetVersionInfo(nKey) != 0; };
    role->SetIsOpenBoss(on(3));
    role->SetIsOpenDuBoNPC(on(4));
    role->SetIsOpenAltar(on(5));
    role->SetIsOpenAds(on(7));
    role->SetIsOpenAdventure(on(9));
    role->SetIsOpenSpeWeapon(on(10));
    role->SetIsOpenCustomSkll(on(11));
    role->SetIsOpenPaTa(on(12));
    role->SetIsOpenArena(on(13));
    role->SetIsOpenAdsBuff(on(14));
    role->SetIsOpenServerFight(on(15));
    role->SetIsOpenRank(on(16));
    role->SetIsOpenRolePosLog(on(17));
    role->SetUseServerMonster(on(18));
    role->SetIsOpenAreaSearch(on(19));
    role->m_bOpenEquipGem = on(20);
    role->SetIsOpenBindAcc(on(21));
    role->SetIsOpenSoloArena(on(22));
    role->SetIsOpenBowl(on(23));
    role->SetIsOpenBowlEventItem(on(24));
    role->SetIsOpenFirstCh(on(25));
    role->SetIsOpenNpcVisit(on(26));
    role->SetIsOpenVisitItem(on(27));
    role->SetIsOpenExportMap(on(28));
    role->SetIsOpenCart(on(29));
    role->SetIsOpenPeachMap(on(30));
    role->SetIsOpenPL(on(31));
    role->SetIsOpenSkillSecret(on(33));
    role->SetIsOpenSeasonMap(on(34));
    role->SetIsOpenTHouse(on(35));
    role->SetIsOpenTourn(on(36));
    role->SetIsOpenPet(on(37));
    role->SetIsOpenWuLiangBuff(on(38));
    role->SetIsOpenCDKeyReward(on(39));
    role->SetIsOpenSignin30(on(40));
    role->SetIsOpenQiFu(on(41));
    role->SetIsOpenFate(on(42));
}

void GameLogicManager::ParseVersionByServerContorlEx(std::string_view strText) {
    EnterPairs(m_dicVersionByServerContorl, strText, "ParseVersionByServerContorlEx");
    CMainRole* role = GameMain::m_GameMainPlayer.get();
    if (!role) return;
    role->SetIsOpenFirst(GetVersionInfo(21) != 0);
    role->SetIsOpenSecond(GetVersionInfo(22) != 0);
}

}  // namespace tolvane
