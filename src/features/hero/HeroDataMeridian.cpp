/*
 * Tracks which meridian and acupoint are shown for the hero, and checks and pays the cost of
 * advancing them. The shown pair, m_nShowJingMainID and m_nShowIDXueWei, is set either from the
 * hero's current progress or from a given meridian id. The two cost checks look up their table
 * rows by these ids, so one of the setters must run first. Hero records tell how far the hero has
 * got, while table rows give the order of acupoints and the price.
 */
#include "character/HeroInfo.h"
#include "character/LogicCommonNetSend.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kNoNeedItemInBagTip = 229;

const CHero_JingMaiPair* MeridianRow(int32_t nID) {
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    return table ? table->GetHero_JingMaiPair(nID) : nullptr;
}

const CHero_XueWeiPair* AcupointRow(int32_t nID) {
    const CHero_XueWeiTable* table = CHero_XueWeiTable::Instance();
    return table ? table->GetHero_XueWeiPair(nID) : nullptr;
}

// Whether the main bag holds the whole cost; only then is it taken out of
// the bag (the server takes it too).
bool TakeCost(const DictionaryView<int32_t, int32_t>& cost) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    CPack* bag = role->GetBag();
    // The whole cost is checked before anything is removed. With a cost of 3 of one item and 1 of
    // another, a bag holding 3 and 0 shows the tip and loses nothing.
    for (const auto& [nItemID, nCount] : cost) {
        if (!bag || bag->GetItemCount(static_cast<uint16_t>(nItemID)) < nCount) {
            common_net::ShowTip(kNoNeedItemInBagTip);
            return false;
        }
    }
    for (const auto& [nItemID, nCount] : cost)
        role->RemoveItem(static_cast<uint16_t>(nItemID), nCount, ePackType::eType_Pack, false);
    return true;
}

}  // namespace

void HeroData::UpdateCurJingMaiInfo() {
    const HeroPtr hero = Hero();
    if (!hero) {
        ClearJingMaiInfo();
        return;
    }
    m_nShowJingMainID = hero->GetCurJingMaiID();
    m_nShowIDXueWei = hero->GetCanLearnXueWeiID();
}

void HeroData::ClearJingMaiInfo() {
    m_bIsShowCurJingMai = true;
    m_nShowJingMainID = 0;
    m_nShowIDXueWei = 0;
}

// Prefers the hero's own record, which knows the acupoint to learn next; for a meridian without a
// record it starts at the first one in the table row.
void HeroData::SetShowJingMaiInfo(int32_t nJingMaiID) {
    const HeroPtr hero = Hero();
    if (!hero) return;
    m_bIsShowCurJingMai = false;
    m_nShowJingMainID = nJingMaiID;
    if (const CCharJingMai* record = hero->GetHeroInfo().GetJingMaiByID(nJingMaiID)) {
        m_nShowIDXueWei = record->GetCanLearnXueWeiID();
        return;
    }
    const CHero_JingMaiPair* row = MeridianRow(nJingMaiID);
    if (row && !row->m_lstXueWei.empty()) m_nShowIDXueWei = row->m_lstXueWei.front();
}

void HeroData::ShowNextPage() const {
    if (m_eCurShowHeroDetalState != eShowType_JingMai) return;
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->SetCurShowType(eShowType_JingMai);
}

// True when the hero stands at the last acupoint in table order and the meridian is not yet
// covered.
bool HeroData::CheckCover(int32_t nJingMaiID) const {
    const HeroPtr hero = Hero();
    const CCharJingMai* record = hero ? hero->GetHeroInfo().GetJingMaiByID(nJingMaiID) : nullptr;
    const CHero_JingMaiPair* row = MeridianRow(nJingMaiID);
    if (!record || !row || row->m_lstXueWei.empty()) return false;
    return record->GetCurXueWeiID() == row->m_lstXueWei.back() && !record->IsCover();
}

bool HeroData::IsCover(int32_t nJingMaiID) const {
    const HeroPtr hero = Hero();
    const CCharJingMai* record = hero ? hero->GetHeroInfo().GetJingMaiByID(nJingMaiID) : nullptr;
    return record && record->IsCover();
}

// More than a query: when there is a cost, true means the items have already left the bag, so call
// it once per attempt. An empty cost passes without touching the bag.
bool HeroData::CheckChongJiXueWei() const {
    const CHero_XueWeiPair* row = AcupointRow(m_nShowIDXueWei);
    if (!row || !GameMain::MainRole()) return false;
    return row->m_dicNeedItem.Count() == 0 || TakeCost(row->m_dicNeedItem);
}

bool HeroData::CheckCoverNeedItem() const {
    const CHero_JingMaiPair* row = MeridianRow(m_nShowJingMainID);
    if (!row || !GameMain::MainRole()) return false;
    return row->m_dicNeedItem.Count() == 0 || TakeCost(row->m_dicNeedItem);
}

}  // namespace tolvane
