#include "features/shops/VPRcLogic.h"

#include "account/DataAnalyst.h"
#include "account/Purchase.h"
#include "account/TouTiaoAds.h"
#include "core/CommonDefine.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "features/activities/GameQuestMgr.h"
#include "features/shops/WaitingVPLogic.h"
#include "frame/GameMain.h"
#include "messages/ShopMessages.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"
#include "tables/CStringTable.h"
#include "world/Window.h"

namespace tolvane {

int32_t VPRcLogic::GetByFightSpeed() {
    if (!CDiamondTable::Instance()) return 0;
    const CMainRole* role = GameMain::MainRole();
    const int32_t nCards = role ? role->GetMonthCardCount() : 0;
    if (nCards <= 0) return 0;
    const int32_t nStep = CommonXML::Instance().m_nVIPAddFightSpeed;
    return nCards >= 2 ? nStep * 2 : nStep;
}

void VPRcLogic::ByVPItem(const std::string& strSendString) {
    DataAnalyst& analyst = DataAnalyst::GetInstance();
    analyst.GAOnGameEventAttribute(analyst.GetEventName(DataAnalyst::e_ClickedB), {{"ItemID", strSendString}});
    const CStringTable* texts = CStringTable::Instance();
    if (WaitingVPLogic* waiting = Window<WaitingVPLogic>())
        waiting->ShowWaitInfo(true, texts ? texts->GetString(eEnumType_WaitOpeDiamond) : "");
    ReqAB(strSendString);
}

void VPRcLogic::ReqAB(const std::string& strSendString) {
    const CDiamondTable* table = CDiamondTable::Instance();
    const CDiamondPair* pack = table ? table->GetDiamondPairBySendString(strSendString) : nullptr;
    Purchase* purchase = Purchase::GetPurchaseObject();
    if (!pack || !purchase) return;
    const CMainRole* role = GameMain::MainRole();
    const std::string strIDFA = role ? role->IDFA() : std::string();
    const std::string strAccount = role ? role->AccountName() : std::string();
    purchase->StartPay("", strIDFA, strAccount, 0, strSendString, pack->m_strName, 1, 0.0121f,
                       CommonDefine::m_strBundleID, 0);
}

void VPRcLogic::BSucceed(int32_t nItemID, bool bRestore, int64_t n64OrderID) {
    (void)n64OrderID;
    if (bRestore) return;
    const CDiamondTable* table = CDiamondTable::Instance();
    const CDiamondPair* pack = table ? table->GetDiamondPair(nItemID) : nullptr;
    if (!pack) return;
    DataAnalyst& analyst = DataAnalyst::GetInstance();
    DataAnalyst::Attributes attributes{{"ItemID", pack->m_strName}};
    analyst.GAOnGameEventAttribute(analyst.GetEventName(DataAnalyst::e_ClickedBSuc), attributes);
    attributes.emplace_back("buySuc", pack->m_strName);
    const int32_t nYuan = SaturatingFloatToInt32(static_cast<double>(pack->m_fRMB));
    analyst.GAOnGameEventAttributeValue(analyst.GetEventName(DataAnalyst::e_BSucced), attributes, nYuan);
    analyst.GABEvent(nYuan, 1, pack->m_strName, 1, pack->m_nGetDiamond);
}

void VPRcLogic::ByResult(const Msg_S_C_Rc& msg) {
    if (!msg.m_bBy || msg.m_bCDCard || !msg.bRep) return;
    TouTiaoAds::TTADS_Purchase("iap", msg.strRepName, IntToString(msg.nRepID), 1, "wx", msg.nRepNumber, msg.nRepGet);
}

int32_t VPRcLogic::ByVPCount() {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!table) return 0;
    const GameQuestMgr& quests = GameQuestMgr::GetInstance();
    int32_t nLevel = 0;
    for (const auto& row : table->GetDiamonList())
        if (row && row->m_nVipLevel > 0 && quests.GetQuestCount(row->m_nQuestID, eQT_Diamond) > 0) ++nLevel;
    return nLevel;
}

}  // namespace tolvane
