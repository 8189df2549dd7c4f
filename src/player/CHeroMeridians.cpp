// The hero unit's meridians: which meridian and acupoint come next, the
// timed opening that covers a meridian (finished early with silver), the
// local steps the server's answers run, and the bonus summaries.

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroNet.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CHeroTips.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

const CHero_JingMaiPair* MeridianRow(int32_t nID) {
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    return table ? table->GetPair(nID) : nullptr;
}

const CHero_XueWeiPair* AcupointRow(int32_t nID) {
    const CHero_XueWeiTable* table = CHero_XueWeiTable::Instance();
    return table ? table->GetPair(nID) : nullptr;
}

// Every (item, count) of the list held in the main bag.
bool BagHolds(const DictionaryView<int32_t, int32_t>& need) {
    // An empty list is met even without a bag. Without one each count reads as 0, so any positive
    // need fails.
    CMainRole* const role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    for (const auto& [item, count] : need) {
        const int32_t held = bag ? bag->GetItemCount(static_cast<uint16_t>(item)) : 0;
        if (held < count) return false;
    }
    return true;
}

// Every acupoint of its row learned and the meridian covered.
bool IsComplete(const CCharJingMai& jm, const CHero_JingMaiPair& row) {
    return jm.GetCurXueWeiCount() >= static_cast<int32_t>(row.m_lstXueWei.size()) && jm.IsCover();
}

}  // namespace

// Walks the table in order and returns the first held meridian that isn't complete. It is not a
// pure getter: a unit that holds none is given meridian 1 on the spot.
int32_t CHero::GetCurJingMaiID() {
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    const int32_t rows = table ? static_cast<int32_t>(table->GetList().size()) : 0;
    bool anyComplete = false;
    bool fallback = false;
    if (table) {
        for (const auto& row : table->GetList()) {
            if (!row) continue;
            const CCharJingMai* jm = m_HeroInfo.GetJingMaiByID(row->m_nID);
            if (!jm) continue;
            if (IsComplete(*jm, *row)) {
                anyComplete = true;
                continue;
            }
            if (jm->m_nJingMaiID != 0) return jm->m_nJingMaiID;
            fallback = true;
            break;
        }
    }
    // Reached when no table row matched a held meridian, which includes a missing table.
    if (!fallback && !anyComplete) {
        m_HeroInfo.AddJingMaiByID(1);
        return 1;
    }
    // Every held meridian met in the walk was complete, or the one that stopped it had id 0. With
    // 8 rows and meridians 1 and 2 held and complete, n is 2 and the answer is 2, the last one
    // held. Once as many are held as the table has rows, it is the last row's id.
    const int32_t n = m_HeroInfo.GetJingMaiCount();
    if (n < rows && n > 0) {
        const auto& last = m_HeroInfo.m_lstJingMai[static_cast<size_t>(n - 1)];
        if (last && last->m_nJingMaiID > 0) return last->m_nJingMaiID;
    }
    return rows > 0 && table->GetList().back() ? table->GetList().back()->m_nID : 0;
}

// Goes through GetCurJingMaiID, so this too can give the unit its first meridian.
int32_t CHero::GetCurXueWeiID() {
    const CCharJingMai* jm = m_HeroInfo.GetJingMaiByID(GetCurJingMaiID());
    return jm ? jm->m_nXueWeiID : 0;
}

int32_t CHero::GetCanLearnXueWeiID(int32_t nID) {
    const CCharJingMai* jm = m_HeroInfo.GetJingMaiByID(nID);
    return jm ? jm->GetCanLearnXueWeiID() : 0;
}

bool CHero::IsLearnXueWeiByID(int32_t nXueWeiID) {
    const CHero_XueWeiPair* point = AcupointRow(nXueWeiID);
    const CCharJingMai* jm = m_HeroInfo.GetJingMaiByID(point ? point->m_nJIngMainID : 0);
    return jm && jm->IsLearnXueWeiByID(nXueWeiID);
}

bool CHero::IsCoverJingMai(int32_t nID) {
    if (!MeridianRow(nID)) return false;
    const CCharJingMai* jm = m_HeroInfo.GetJingMaiByID(nID);
    return jm && jm->IsCover();
}

// Finishes an opening locally. If the unit lacks the meridian nothing changes, not even the
// pending opening.
void CHero::CoverJingMai(int32_t nID) {
    if (!MeridianRow(nID)) return;
    CCharJingMai* jm = m_HeroInfo.GetJingMaiByID(nID);
    if (!jm) return;
    // Ends the pending opening; while an id of 1 or more is set, IsHaveOpeJingMai reports nothing
    // to do.
    m_HeroInfo.SetLevelUpXueWeiID(0);
    jm->SetCover(true);
    ShowJingMaiCoverSucc(nID);
    Update();
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void CHero::ShowJingMaiCoverSucc(int32_t nID) {
    const CHero_JingMaiPair* row = MeridianRow(nID);
    if (!row) return;
    ShowHeroTip(eEnumType_CoverSucc, {UnitName(), row->m_strName});
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->PlayJingMaiEff(true);
}

// If the meridian doesn't take the acupoint, the result is false and neither the tip nor the
// update runs.
bool CHero::AddLearnXueWei(int32_t nXueWeiID) {
    const CHero_XueWeiPair* point = AcupointRow(nXueWeiID);
    if (!point || !m_HeroInfo.AddXueWei(point->m_nJIngMainID, nXueWeiID)) return false;
    ShowFinishSucc(nXueWeiID);
    Update();
    UIUpdate::Instance().m_bNowUpdateAlert = true;
    return true;
}

void CHero::ShowFinishSucc(int32_t nXueWeiID) {
    const CHero_XueWeiPair* point = AcupointRow(nXueWeiID);
    if (!point) return;
    ShowHeroTip(eEnumType_StudyXueWeiEnd, {UnitName(), point->m_strName});
}

// The length of the opening in seconds, cut by the genius share: 3600 with a share of 0.25 gives
// 2700. Despite its name, m_nCurLevelUpXueWeiID is used as a meridian id here and in the methods
// below.
int32_t CHero::GetLevelUpXueWeiDuration() const {
    const CHero_JingMaiPair* row = MeridianRow(m_HeroInfo.m_nCurLevelUpXueWeiID);
    if (!row) return 0;
    return SaturatingFloatToInt32(
        static_cast<double>((1.0f - GetGeniusJingMaiPer()) * static_cast<float>(row->m_nNeedTime)));
}

namespace {

// The opening's start, moved to now (and stored anew) when it lies ahead of
// the server clock, as after a moved device clock.
GameDateTime OpeningStart(HeroInfo& info) {
    const CServerTime& clock = CServerTime::Instance();
    const GameDateTime now = clock.GetServerTime();
    GameDateTime start = clock.secondToDataTime(info.m_lLevelUpXueWeiTime, true);
    // Without this the time left could exceed the whole duration, and the silver cost would grow
    // with it.
    if (start > now) {
        start = now;
        info.SaveXueWeiTime();
    }
    return start;
}

}  // namespace

// The price of finishing now is one silver for each minute begun, and 0 when no opening runs or
// its time is up.
int32_t CHero::GetNeedSilverOfLevelUpXueWei() {
    if (!MeridianRow(m_HeroInfo.m_nCurLevelUpXueWeiID) || m_HeroInfo.m_lLevelUpXueWeiTime == 0) return 0;
    const GameDateTime end = OpeningStart(m_HeroInfo).AddSeconds(GetLevelUpXueWeiDuration());
    const GameDateTime now = CServerTime::Instance().GetServerTime();
    if (now >= end) return 0;
    const int64_t ticks = end.ticks - now.ticks;
    const int64_t seconds = ticks / GameDateTime::kTicksPerSecond;
    int64_t minutes = seconds / 60;
    // The remainder is taken in ticks, not seconds, so a fraction of a second counts as well: 90
    // seconds cost 2, exactly 60 cost 1 and half a second costs 1.
    if (ticks % (60 * GameDateTime::kTicksPerSecond) != 0) ++minutes;
    return static_cast<int32_t>(std::max<int64_t>(minutes, 0));
}

// Asks the server to finish the opening early. True means only that the request went out; silver
// and meridian are not changed here. A cost of 0 passes the check too.
bool CHero::TryAddXueWei(bool bShowMessage) {
    const int32_t id = m_HeroInfo.m_nCurLevelUpXueWeiID;
    if (!MeridianRow(id)) return false;
    const int32_t cost = GetNeedSilverOfLevelUpXueWei();
    CMainRole* const role = GameMain::MainRole();
    const int32_t silver = role ? role->GetSliver() : 0;
    if (silver >= cost) {
        return HeroNet::Instance().ReqCoverEnd(OnlyID(), id, false);
    }
    if (bShowMessage) {
        const CStringTable* table = CStringTable::Instance();
        const std::string text = table ? table->GetString(eEnumType_notsliver) : std::string();
        // The tip names the shortfall, not the price: a cost of 12 with 5 silver shows X7.
        MessageTipsLogic::ShowTips(text + "X" + IntToString(cost - silver));
    }
    return false;
}

// True means the time is up. False covers both a running opening and none at all; the text tells
// them apart, since only a running one replaces the dashes.
bool CHero::CheckTimeOfLevelUpXueWei(std::string& strTime, bool bLevelUp) {
    strTime = "--:--:--";
    const int32_t id = m_HeroInfo.m_nCurLevelUpXueWeiID;
    if (!MeridianRow(id) || m_HeroInfo.m_lLevelUpXueWeiTime == 0) return false;
    const GameDateTime end = OpeningStart(m_HeroInfo).AddSeconds(GetLevelUpXueWeiDuration());
    const GameDateTime now = CServerTime::Instance().GetServerTime();
    if (now >= end) {
        // The unit waits only for a request that went out: one the request
        // lock refused is asked again on a later check.
        if (bLevelUp && !m_bWaitServerMsg && HeroNet::Instance().ReqCoverEnd(OnlyID(), id, true))
            m_bWaitServerMsg = true;
        return true;
    }
    const int64_t left = (end.ticks - now.ticks) / GameDateTime::kTicksPerSecond;
    // 3725 seconds left read as 01:02:05.
    strTime = FormatComposite("{0:d2}:{1:d2}:{2:d2}", {left / 3600, left % 3600 / 60, left % 60});
    return false;
}

// Tells whether the unit can take a meridian step right now: it must be fighting, have reached the
// opening level and have no opening under way.
bool CHero::IsHaveOpeJingMai() {
    if (State() != eHS_Fight || GetLevel() < CommonXML::Instance().m_nJingMaiOpenLevel ||
        m_HeroInfo.m_nCurLevelUpXueWeiID >= 1)
        return false;
    const int32_t jingMaiID = GetCurJingMaiID();
    const int32_t id = GetCanLearnXueWeiID(jingMaiID);
    const CHero_XueWeiPair* point = AcupointRow(id);
    if (!point) return false;
    // When the next acupoint is already learned, the step left is covering its meridian, so the
    // meridian's items are checked instead of the acupoint's.
    if (IsLearnXueWeiByID(id)) {
        const CHero_JingMaiPair* row = MeridianRow(point->m_nJIngMainID);
        if (!row || IsCoverJingMai(row->m_nID)) return false;
        return BagHolds(row->m_dicNeedItem);
    }
    const CHero_JingMaiPair* row = MeridianRow(point->m_nJIngMainID);
    // The meridian's level requirement guards only its first acupoint; later ones depend on items
    // alone.
    if (row && !row->m_lstXueWei.empty() && row->m_lstXueWei.front() == id && GetLevel() < row->m_nNeedLevel)
        return false;
    return BagHolds(point->m_dicNeedItem);
}

// Reads only the DataFlag_other part of kinds 1 to 14. Kinds without a positive value are left
// out, so an empty map means no bonus.
DictionaryView<int32_t, int32_t> CHero::GetAddJingMaiPro() {
    DictionaryView<int32_t, int32_t> out;
    for (int32_t kind = 1; kind <= 14; ++kind) {
        const int32_t v =
            m_HeroInfo.m_cFightLV2.GetData(static_cast<enumFightingLV2>(kind), DataWeight::DataFlag_other);
        if (v > 0) out.Set(kind, v);
    }
    return out;
}

// The same summary for level-1 attributes, limited to kinds 3 to 7.
DictionaryView<int32_t, int32_t> CHero::GetAddJingMaiLv1() const {
    DictionaryView<int32_t, int32_t> out;
    for (int32_t kind = 3; kind <= 7; ++kind) {
        const int32_t v =
            m_HeroInfo.m_cFightLV1.GetData(static_cast<enumFightingLV1>(kind), DataWeight::DataFlag_other);
        if (v > 0) out.Set(kind, v);
    }
    return out;
}

}  // namespace tolvane
