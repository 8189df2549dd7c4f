/*
 * Keeps the client's copy of the cart escort and works out progress, time left and reward from the
 * cart table, the common settings and the server clock. Records come in through SetCartList,
 * SetMyCartData and SetCartData; the getters and the finish and reward steps work on those same
 * copies. The own cart can be held twice, in m_sMyCartData and at the head of the list, so the
 * steps that change its state update both. SetCartReward does nothing until SetMyCartData has run
 * once.
 */
#include "features/activities/CartData.h"

#include <algorithm>
#include <cmath>

#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CCartTables.h"
#include "tables/eString_EnumType.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

bool CartSwitchOn() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenCart();
}

const CCartPair* CartRow(int32_t nCartID) {
    const CCartTable* table = CCartTable::Instance();
    return table ? table->GetCartPair(nCartID) : nullptr;
}

int64_t Now() { return CServerTime::Instance().GetNowTime(); }

// Seconds the cart's speed-ups took off its escort time.
int64_t SpeedSeconds(const SCartDataBase& cart) {
    // Widened before the multiplication, so the product is formed in 64 bits.
    return static_cast<int64_t>(CommonXML::Instance().m_nCartSpeedTime) * cart.m_nAddSpeedCnt;
}

}  // namespace

bool CartData::IsCartFight() { return CartSwitchOn() && GetInstance().m_lTargetCartDBID > 0; }

void CartData::SetCartList(const std::vector<SCartDataServer>* pArray) {
    m_lstCartData.clear();
    // A null array leaves the list empty instead of keeping the old carts.
    if (!pArray) return;
    for (const auto& cart : *pArray)
        if (cart.sDataBase.m_nCartID > 0) m_lstCartData.push_back(cart);
}

void CartData::SetMyCartData(const SCartDataServer& cart) {
    m_sMyCartData = cart;
    // The arrival check comes before the copy into the list, so the list head already carries the
    // waiting-for-reward state when the first record is of a cart whose time is up.
    if (m_bFirstInitMyCart) {
        m_bFirstInitMyCart = false;
        CheckMyFinish();
    }
    // An empty list stays empty; the own cart alone does not start one.
    if (m_lstCartData.empty()) return;
    if (m_lstCartData.front().sDataBase.m_nDBID != m_sMyCartData.sDataBase.m_nDBID)
        m_lstCartData.insert(m_lstCartData.begin(), m_sMyCartData);
    else m_lstCartData.front() = m_sMyCartData;
}

// Changes the list only: m_sMyCartData keeps its record even if the id is the player's own. An id
// that is not listed is ignored.
void CartData::SetCartData(const SCartDataServer& cart) {
    for (auto& listed : m_lstCartData)
        if (listed.sDataBase.m_nDBID == cart.sDataBase.m_nDBID) {
            listed = cart;
            return;
        }
}

// The pointer leads into the vector, so it must not be kept across SetCartList or SetMyCartData,
// which can move or drop the elements.
const SCartDataServer* CartData::GetCartData(int64_t lDBID) const {
    for (const auto& listed : m_lstCartData)
        if (listed.sDataBase.m_nDBID == lDBID) return &listed;
    return nullptr;
}

float CartData::GetCartSliderValue(const SCartDataServer* pCart) const {
    if (!pCart) return 0.0f;
    const CCartPair* row = CartRow(pCart->sDataBase.m_nCartID);
    if (!row || row->m_nNeedTime <= 0) return 0.0f;
    // Speed-ups count as time already passed. Created at 1000, now 1240, 60 seconds of speed-ups
    // and a needed time of 600 give 300 / 600 = 0.5.
    const int64_t nPassed = Now() + SpeedSeconds(pCart->sDataBase) - pCart->sDataBase.m_nCreateTime;
    return static_cast<float>(nPassed) / static_cast<float>(row->m_nNeedTime);
}

int64_t CartData::GetCartLeftTime(const SCartDataServer* pCart, std::string& strOut) const {
    if (!pCart || pCart->sDataBase.m_nCartID <= 0) return 0;
    const CCartPair* row = CartRow(pCart->sDataBase.m_nCartID);
    if (!row) return 0;
    const SCartDataBase& cart = pCart->sDataBase;
    const int64_t nEnd = cart.m_nCreateTime + row->m_nNeedTime - SpeedSeconds(cart);
    const int64_t nLeft = nEnd - Now();
    // Whole minutes plus one, so the text never says 0 minutes: 59 seconds left reads 1, 60 reads
    // 2.
    if (nLeft > 0) strOut = FormatComposite(Text(eEnumType_NeedTime), {nLeft / 60 + 1});
    else strOut = Text(eEnumType_CartEnd);
    return nLeft;
}

// With a base of 1000, a scale of 20, two attacks and a loss of 5 percent each, the base rises to
// 1200 and 90 percent of it, 1080, is paid. A total loss above 100 percent turns the result
// negative, which is returned as 0.
int32_t CartData::GetRewardMoney(int32_t nBase, int32_t nBeFightCnt, int32_t nRewardScale) {
    if (nBase < 1) return 0;
    const float fLoss =
        nBeFightCnt >= 1 ? CommonXML::Instance().m_fDecCartScale * static_cast<float>(nBeFightCnt) : 0.0f;
    const int64_t nRaised = (100 + static_cast<int64_t>(std::max(nRewardScale, 0))) * nBase;
    const auto nScaled = static_cast<int64_t>(static_cast<float>(nRaised) / 100.0f);
    const float fResult = static_cast<float>(nScaled) * (100.0f - fLoss) / 100.0f;
    return fResult < 0.0f ? 0 : static_cast<int32_t>(fResult);
}

void CartData::FinishCartData(int64_t lDBID) {
    SCartDataBase& mine = m_sMyCartData.sDataBase;
    // A cart already waiting passes too, so the tip can still appear on a later call if the cart
    // switch was off on the first one.
    if (mine.m_nDBID == lDBID && (mine.m_nCartState == static_cast<int32_t>(eCartState::eCartState_Create) ||
                                  mine.m_nCartState == static_cast<int32_t>(eCartState::eCartStateWaitReward))) {
        mine.m_nCartState = static_cast<int32_t>(eCartState::eCartStateWaitReward);
        if (m_bFirstTips && CartSwitchOn()) {
            m_bFirstTips = false;
            ShowTip(eEnumType_CartSucc);
        }
    }
    for (auto& listed : m_lstCartData)
        if (listed.sDataBase.m_nDBID == lDBID) {
            // Only a travelling cart moves on; a listed cart whose reward was taken keeps that
            // state.
            if (listed.sDataBase.m_nCartState == static_cast<int32_t>(eCartState::eCartState_Create))
                listed.sDataBase.m_nCartState = static_cast<int32_t>(eCartState::eCartStateWaitReward);
            break;
        }
}

void CartData::CheckMyFinish() {
    // A missing cart row gives a slider value of 0, so nothing finishes without one.
    if (GetCartSliderValue(&m_sMyCartData) >= 1.0f) FinishCartData(m_sMyCartData.sDataBase.m_nDBID);
}

void CartData::SetCartReward(const SCartHistory& history, int32_t nAddMoney) {
    if (m_bFirstInitMyCart) return;  // no own cart yet
    // With id 0, GetCartLeftTime treats the cart as absent. The owner id stays, so IsMyCart and
    // the list comparison below still match.
    m_sMyCartData.sDataBase.m_nCartID = 0;
    m_sMyCartData.sDataBase.m_nCartState = static_cast<int32_t>(eCartState::eCartState_Reward);
    m_sMyCartData.sCartHistory = history;
    if (nAddMoney > 0) ShowTip(FormatComposite(Text(eEnumType_CartAddMoney), {nAddMoney}));
    if (!m_lstCartData.empty() && m_lstCartData.front().sDataBase.m_nDBID == m_sMyCartData.sDataBase.m_nDBID)
        m_lstCartData.front().sDataBase = m_sMyCartData.sDataBase;
}

// A missing role or main hero fails without a tip even when bShowTips is set. bFight only picks
// the text of the level tip, not the level needed.
bool CartData::CanOpenCart(bool bShowTips, bool bFight) {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    if (!role->IsOpenCart()) {
        if (bShowTips) ShowTip(eEnumType_NoOpenFunction);
        return false;
    }
    if (!role->GetMainHero()) return false;
    const int32_t nOpen = CommonXML::Instance().m_nCartOpenLevel;
    if (role->GetMainHero()->GetLevel() >= nOpen) return true;
    if (bShowTips)
        ShowTip(FormatComposite(Text(bFight ? eEnumType_NoFightCartLevel : eEnumType_OpenCartLevel), {nOpen}));
    return false;
}

int32_t CartData::GetCurCartID() {
    const int32_t nCount = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_CartQuality);
    // Counts of 0 and 1 both give 1; from 2 on the count itself is the id.
    return nCount < 2 ? 1 : nCount;
}

template class StaticInstance<CartData>;

}  // namespace tolvane
