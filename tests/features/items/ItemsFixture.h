#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/BaseDataInfo.h"
#include "character/LogicCommonNet.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {

// The items of the item windows' tests.
enum ItemsRow : int32_t {
    kBlade = 2101,       // equipment, sellable
    kPlate = 2102,       // equipment that shops do not take
    kScroll = 3101,      // a training item (yields training experience)
    kBread = 3201,       // food that restores nothing
    kBox = 3301,         // the treasure box
    kManual = 3401,      // a skill book
    kShard = 3501,       // an exchange piece: 3 of them give kBlade
    kHerbs = 3601,       // a plain material
    kGem = 3701,         // a gem
    kTrick = 3801,       // a trick
    kSkillBooks = 3901,  // five more skill books, 3901 to 3905
};

// A clean process with every table, the message queue, a main role, the
// item rows and strings of the item windows, and the window table made from
// the declared UI template.
class ItemsTest : public UiTest, public WorldQueries {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterWorldTables();
        StartMessageQueue();
        role = HoldMainRole();
        ASSERT_NE(role->GetBaseInfo(), nullptr);
        role->GetBaseInfo()->m_bFirstGame = false;
        LoadItemRows();
        CommonXML::Instance().m_nSellItemQuality = 4;
        CommonXML::Instance().m_nTreasureBoxItemID = kBox;
        StartUI();
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        UiTest::TearDown();
    }

    static void LoadItemRows() {
        using enum CItemTable::eItemCSV_Enum;
        TableText text(49);
        const auto row = [&text](int32_t nID, const char* type, TableText::Cells cells) {
            cells[eIte_ID] = std::to_string(nID);
            cells[eIte_Name] = "item" + std::to_string(nID);
            cells[eIte_Type] = type;
            cells[eIte_Desc] = "desc" + std::to_string(nID);
            text.Row(cells);
        };
        row(kBlade, "Equip",
            {{eIte_EquipType, "Weapon"},
             {eIte_EquipShow, "Blade"},
             {eIte_IsCanSellNpc, "True"},
             {eIte_SellBtnDesc, "Sell"},
             {eIte_Quality, "3*100"}});
        row(kPlate, "Equip", {{eIte_EquipType, "Armor"}, {eIte_EquipShow, "Plate"}, {eIte_SellBtnDesc, "Scrap"}});
        row(kScroll, "Prop",
            {{eIte_ObtainItemInfo, "3*1000"},
             {eIte_UseBtnDesc, "Use"},
             {eIte_SellBtnDesc, "Sell"},
             {eIte_IsCanSellNpc, "True"}});
        row(kBread, "Food", {{eIte_UseBtnDesc, "Eat"}, {eIte_AddHungry, "5"}});
        row(kBox, "Prop", {{eIte_UseBtnDesc, "Open"}});
        row(kManual, "Skill", {{eIte_UseBtnDesc, "Learn"}, {eIte_Show, "Manual"}});
        row(kShard, "Material", {{eIte_ExChangeInfo, "3|2101"}, {eIte_UseBtnDesc, "Join"}});
        row(kHerbs, "Material", {{eIte_Show, "Herbs"}, {eIte_IsCanSellNpc, "True"}, {eIte_SellBtnDesc, "Sell"}});
        row(kGem, "Gem", {});
        row(kTrick, "Trick", {});
        for (int32_t i = 0; i < 5; ++i) row(kSkillBooks + i, "Skill", {});
        Registered<CItemTable>(text);
    }

    // An owned item in the main bag.
    std::shared_ptr<CCharItem> Give(int32_t nItemID, int32_t nCount, int32_t nQuality, int64_t lOnlyID) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(nCount);
        item->SetQuality(nQuality);
        item->nOnlyInt(lOnlyID);
        EXPECT_EQ(role->GetBag()->PushItem(item), 0);
        return role->GetBag()->GetItemByOnlyeID(lOnlyID);
    }

    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }
    static const std::vector<MessageBoxLogic::Box>& Boxes() { return MessageBoxLogic::Boxes(); }
    static void ClearSeen() {
        MessageTipsLogic::Clear();
        MessageBoxLogic::Clear();
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
    }
    // Answers the box on screen.
    bool AnswerBox(bool bYes) { return driver.Click(bYes ? "MessageBox/Button_Yes" : "MessageBox/Button_No"); }

    std::shared_ptr<CMainRole> role;
};

}  // namespace tolvane::test
