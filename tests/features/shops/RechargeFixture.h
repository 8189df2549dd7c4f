/*
 * Gives the recharge tests a ready window and short calls to change its inputs and read its
 * output. Packs writes the recharge table, Bought sets purchase counters and Deliver plays the
 * server's delivery answer, while Listed, BoxText and WaitingShown read back what is on screen.
 * SetUp fills the window and hero pointers, so a derived fixture must run it before touching
 * either.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ShopsFixture.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/WaitingVPLogic.h"
#include "player/CCharItem.h"
#include "player/CServerTime.h"
#include "tables/CDiamondTable.h"

namespace tolvane::test {

// One recharge pack row.
struct PackRow {
    // A row left at its defaults is an enabled Sliver pack without limits, so a test names only
    // the fields it is about.
    int32_t nID = 0;
    std::string strType = "Sliver";
    bool bShow = true;
    int32_t nQuestID = 0;
    int32_t nCanBuy = 0;
    int32_t nDayBuy = 0;
    int32_t nShowLevel = 0;
    std::string strSend;
    bool bHero = false;
    // The tests find a card's end time in role slot key + 9 and its claimed mark in task slot key
    // + 25.
    int32_t nCardKey = 0;
    int32_t nDayDiamond = 0;
    std::string strDayItems;
    std::string strName;
    int32_t nGetDiamond = 0;
    int32_t nCardQuestID = 0;
    std::string strDesc;
    std::string strRMB = "6";
};

// The recharge window (46) with the main hero at level 20, the recharge
// table written by rows and the server clock set.
class RechargeTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
        window = Window<VPRcLogic>();
        ASSERT_NE(window, nullptr);
        hero = std::make_shared<CHero>();
        hero->SetLevel(20);
        role->SetMainHero(hero);
    }
    static void Packs(const std::vector<PackRow>& rows) {
        using enum CDiamondTable::eDiamondCSV_Enum;
        TableText text(CDiamondTable::eDia_ShowQuality + 1);
        // An empty name becomes "Pack" plus the id, so nID 3 reads "Pack3".
        for (const PackRow& r : rows)
            text.Row({{eDia_ID, std::to_string(r.nID)},
                      {eDia_Name, r.strName.empty() ? "Pack" + std::to_string(r.nID) : r.strName},
                      {eDia_RMB, r.strRMB},
                      {eDia_GetDiamond, std::to_string(r.nGetDiamond)},
                      {eDia_CardQuestID, std::to_string(r.nCardQuestID)},
                      {eDia_Desc, r.strDesc},
                      {eDia_RMBES, "1"},
                      {eDia_IsShow, r.bShow ? "True" : "False"},
                      {eDia_QuestID, std::to_string(r.nQuestID)},
                      {eDia_CanBuyCount, std::to_string(r.nCanBuy)},
                      {eDia_DayBuyCount, std::to_string(r.nDayBuy)},
                      {eDia_ShowLevel, std::to_string(r.nShowLevel)},
                      {eDia_SendString, r.strSend},
                      {eDia_PrivilegeHero, r.bHero ? "True" : "False"},
                      {eDia_TimesCard, r.nCardKey > 0 ? "30" : "0"},
                      {eDia_CradTimeID, std::to_string(r.nCardKey)},
                      {eDia_OnceDayGetDiamond, std::to_string(r.nDayDiamond)},
                      {eDia_OnceDayGetItem, r.strDayItems},
                      {eDia_ShowType, r.strType}});
        // The enabled flag is set on loaded pairs, so the table must be registered first. An id
        // that yields no pair is skipped.
        CDiamondTable& table = Registered<CDiamondTable>(text);
        // The server's control data enables packs; the file never does.
        for (const PackRow& r : rows)
            if (CDiamondPair* pack = table.GetPair(r.nID)) pack->m_bIsShow = r.bShow;
    }
    // Takes the quest id, not the pack id. Tests pass the total so far, not an increase: 2, then 3
    // against a daily limit of 3.
    static void Bought(int32_t nQuestID, int32_t nCount) {
        GameQuestMgr::GetInstance().SetDiamond_Server(nQuestID, nCount);
    }
    // Returns active cells in child order. A missing grid also gives an empty list.
    std::vector<std::string> Listed(const std::string& grid) {
        std::vector<std::string> names;
        const auto obj = driver.Find("VPRc/" + grid);
        if (!obj) return names;
        for (int32_t i = 0; i < obj->transform().childCount(); ++i) {
            platform::GameObject& cell = obj->transform().GetChild(i).gameObject();
            if (cell.activeSelf()) names.push_back(cell.name);
        }
        return names;
    }
    // Call it after opening the window, because opening goes back to the month card page.
    void Page(eDiamond_ShowType ePage) { window->SetCurShowType(ePage, false); }
    bool WaitingShown() { return WindowAt(eAllUIs::eUI_WaitingVP)->IsShow(); }
    std::string BoxText() { return driver.LabelText("MessageBox/Label_MessageInfo"); }
    void Deliver(int32_t nResult, int32_t nPairID, bool bBy = true) {
        Answer<Msg_S_C_Rc>([=](auto& m) {
            m.m_nResult = nResult;
            m.m_nPairID = nPairID;
            m.m_bBy = bBy;
            // This 7 is the second number in texts such as "error four 1/7".
            m.m_nGetItemCount = 7;
        });
    }

    // The main bag takes no more items.
    void FillBag() {
        // With a cap of 1, the single item pushed below fills the bag. A test gets room back by
        // raising the cap.
        CommonXML::Instance().m_nBagMaxCount = 1;
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(1002);
        item->SetItemCount(1);
        item->nOnlyInt(900);
        role->GetBag()->PushItem(item);
        ASSERT_FALSE(role->GetBag()->CanAddItem());
    }

    VPRcLogic* window = nullptr;
    std::shared_ptr<CHero> hero;
};

}  // namespace tolvane::test
