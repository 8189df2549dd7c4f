// The logic hub's server switch table and the main role's feature switches
// it drives.

#include <functional>
#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "features/hero/HeroData.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/ControlPairs.h"
#include "player/GameHeroMgr.h"
#include "settings/ShareTextXML.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// A missing key while the table is still empty: every feature is on.
constexpr int32_t kUnsetVersionInfo = 999;

// The first value entered for a key stays: a key the table already holds is skipped, so a later
// text can add keys but not change them. With 3 held as 1, a text giving 3 as 0 and 8 as 1 leaves
// 3 at 1 and adds 8.
void EnterPairs(DictionaryView<int32_t, int32_t>& table, std::string_view strText, std::string_view strWho) {
    for (const auto& [nKey, nValue] : SplitControlPairs(strText, strWho))
        if (!table.ContainsKey(nKey)) table.Add(nKey, nValue);
}

// The role's feature flags from the switch table, in key order.
void ApplyRoleSwitches(CMainRole* role, const std::function<bool(int32_t)>& on) {
    // Keys 2 and 32 are left out of this run because ParseVersionByServerContorl hands them to
    // HeroData and ShareTextXML, which need no role.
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

}  // namespace

// A missing key reads differently once the table has an entry. While it is empty, key 5 gives 999
// and key 0 gives 0; after the first pair is entered, a key that was not sent gives 0, which the
// switches read as off.
int32_t GameLogicManager::GetVersionInfo(int32_t nKey) const {
    if (m_dicVersionByServerContorl.Count() == 0) return nKey != 0 ? kUnsetVersionInfo : 0;
    const int32_t* value = m_dicVersionByServerContorl.Find(nKey);
    return value ? *value : 0;
}

void GameLogicManager::ParseVersionByServerContorl(std::string_view strText) {
    // The pairs go in first because everything below reads the table through GetVersionInfo, not
    // the text. If the table is still empty after this, all the switches set here come out on.
    EnterPairs(m_dicVersionByServerContorl, strText, "ParseVersionByServerContorl");
    SetVersionByServerContorl(GetVersionInfo(0));
    const auto on = [this](int32_t nKey) { return GetVersionInfo(nKey) != 0; };
    HeroData::GetInstance().m_bIsCanShowForget = on(2);
    ShareTextXML::GetInstance().m_bOpenAdver = on(32);
    CMainRole* role = GameMain::MainRole();
    // Without a main role only its own flags are skipped; the table keeps the values and the steps
    // after this still run.
    if (role) ApplyRoleSwitches(role, on);
    // The switches change what the hero units may do: their values again.
    GameHeroMgr::GetInstance().UpdateAll();
    // This has to follow ApplyRoleSwitches, since it asks the role for the flag that key 4 has
    // just set.
    RefreshShowOtherUI();
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void GameLogicManager::ParseVersionByServerContorlEx(std::string_view strText) {
    // Both parse methods fill the same table, so for a key found in both texts the one parsed
    // first decides.
    EnterPairs(m_dicVersionByServerContorl, strText, "ParseVersionByServerContorlEx");
    if (CMainRole* role = GameMain::MainRole()) {
        role->SetIsOpenFirst(GetVersionInfo(21) != 0);
        role->SetIsOpenSecond(GetVersionInfo(22) != 0);
    }
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void GameLogicManager::RefreshShowOtherUI() {
    // The market exists only while the server's switch for it is on.
    const CMainRole* role = GameMain::MainRole();
    // The market is only hidden here; turning the switch on does not show it again. Without a role
    // it is left as it is.
    if (role && !role->IsOpenDuBoNPC())
        if (const auto market = FindLogicModule(eAllUIs::eUI_Market); market && market->IsShow())
            market->SetVisible(false);
}

void GameLogicManager::ParseGyroConfig(std::string_view strText) {
    // Empty parts are kept, so each setting stays at its fixed position. Parts 1, 0, 30 and 5 set
    // the flag to true, the total time to 30 and the error count to 5.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = strText.find(GlobleConfig::m_cSplitSymbol_VarLink, start);
        parts.push_back(strText.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    // This makes parts 0 to 3 safe to index; the check for six further down does the same for 4
    // and 5, so a text of five parts leaves its last one unread.
    if (parts.size() < 4) return;
    // Part 1 is not used; a part that is not a number stops the settings
    // there (the parts before it are applied).
    const auto read = [&](size_t nIndex, int32_t& nValue) {
        if (TryParseInt32(parts[nIndex], nValue)) return true;
        DebugCustom::LogError("ParseGyroConfig bad part:" + std::string(parts[nIndex]));
        return false;
    };
    GameMain& driver = GameMain::GetInstance();
    int32_t nValue = 0;
    if (!read(0, nValue)) return;
    driver.m_bHaveSendInitGyro = nValue != 0;
    if (!read(2, nValue)) return;
    driver.m_fGyroTotalUpdateTime = static_cast<float>(nValue);
    if (!read(3, nValue)) return;
    driver.m_nGyroErrorCount = nValue;
    if (parts.size() < 6) return;
    if (!read(4, nValue)) return;
    driver.m_fGyroTotalUpdateTimeExMin = static_cast<float>(nValue);
    if (!read(5, nValue)) return;
    driver.m_fGyroTotalUpdateTimeExMax = static_cast<float>(nValue);
}

}  // namespace tolvane
