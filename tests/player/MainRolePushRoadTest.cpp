// The server's pushes to the main role as they arrive in the world: frames
// from the loopback game server over the game channel, through the receive
// pump and the router of the installed modules.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../features/activities/ServerRoadFixture.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "core/CsvManager.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "net/JSON.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

class MainRolePushRoadTest : public test::ServerRoadTest {
protected:
    void SetUp() override {
        ServerRoadTest::SetUp();
        // 4 is an explore map, 9 a fight map.
        LoadMaps({{4, false, false}, {9, true, false}});
        GameLogicManager::GetInstance().SetCurMapID(4);
        GameMain::GetInstance().SwitchGameState(eGameState::eGame);
        MessageTipsLogic::Clear();
    }

    template <class T>
    void Push(const T& msg) {
        ASSERT_NO_FATAL_FAILURE(AnswerText(static_cast<int16_t>(T::kCode), JSON::stringify(msg)));
    }
};

// A gem set or a suit piece raised on a worn item: the wearer's values
// follow at once, in the windows and in the next fight.
TEST_F(MainRolePushRoadTest, AWornItemChangedByTheServerChangesItsWearersValues) {
    LoadItems();
    auto weapon = Item(test::kSword, 1, 1, 501);
    auto pro = std::make_unique<CItemProperty>();
    pro->SetPro(eFightingLV2_Attack, 10, 0);
    weapon->AddBasePro(std::move(pro));
    auto hero = test::AddServerHero(test::HeroRecord(31));
    hero->SetEquip(eWeaponItemPart, weapon);
    hero->Update();
    const int32_t nAttack = hero->GetAttribute(eFightingLV2_Attack);

    Msg_S_C_UpdateItem msg;
    msg.lHeroOnlyID = 31;
    msg.m_sItem = S_CharItem{};
    msg.m_sItem->ustItemID = static_cast<uint16_t>(test::kSword);
    msg.m_sItem->ustItemCount = 1;
    msg.m_sItem->nQuality = 1;
    msg.m_sItem->nOnlyInt = 501;
    msg.m_sItem->lstBasePro = {S_ItemProperty{}};
    msg.m_sItem->lstBasePro[0].nProType = eFightingLV2_Attack;
    msg.m_sItem->lstBasePro[0].nProValue = 40;
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    Push(msg);
    EXPECT_EQ(hero->GetEquipByOnlyID(501)->GetBaseProByIndex(0)->GetProValue(), 40);
    EXPECT_EQ(hero->GetAttribute(eFightingLV2_Attack), nAttack + 30) << "the unit's attack follows its weapon";
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);

    // An item of another unit, or a unit the roster lacks, changes nothing.
    msg.m_sItem->lstBasePro[0].nProValue = 90;
    for (int64_t lHero : {32, 99}) {
        SCOPED_TRACE(lHero);
        if (lHero == 32) test::AddServerHero(test::HeroRecord(32));
        msg.lHeroOnlyID = lHero;
        Push(msg);
        EXPECT_EQ(hero->GetAttribute(eFightingLV2_Attack), nAttack + 30);
    }

    // A bag item takes the record as it is.
    ASSERT_EQ(role->GetBag()->PushItem(Item(test::kHerb, 3, 1, 55)), 0);
    msg.lHeroOnlyID = 0;
    msg.m_sItem->ustItemID = static_cast<uint16_t>(test::kHerb);
    msg.m_sItem->ustItemCount = 7;
    msg.m_sItem->nOnlyInt = 55;
    Push(msg);
    EXPECT_EQ(role->GetBag()->GetItemByOnlyeID(55)->GetItemCount(), 7);
}

// While the result window waits for the server's verdict it shows the money
// won itself: the push floats no second "+N".
TEST_F(MainRolePushRoadTest, MoneyWonInAServerDecidedFightFloatsNoSecondGain) {
    CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(test::TableText(49).Row({{0, "1"}, {1, "元宝"}}).Row({{0, "2"}, {1, "银两"}}).LoadInto(*items));
    DoneBattleLogic* result = Window<DoneBattleLogic>();
    ASSERT_NE(result, nullptr);
    MSG_S_C_AckMoneyChange money;
    money.m_eType = EMatType_Enum::eMatT_Money;
    money.m_eOpeType = EScriptKeyWord::SKW_SETADD;
    money.m_nValue = 50;
    money.m_bShowTips = true;
    struct Case {
        bool bWaiting;
        int64_t lTotal;
        size_t nTips;
    };
    for (const Case& c : {Case{false, 150, 1}, Case{true, 200, 0}}) {
        SCOPED_TRACE(c.bWaiting);
        if (c.bWaiting) {
            // The fight's end asks the server for its result and waits.
            DoneBattleNet::Instance().ReqBatleResult(7, false);
            ASSERT_TRUE(result->m_bWaitServerResult);
        }
        MessageTipsLogic::Clear();
        money.m_nTotalValue = c.lTotal;
        Push(money);
        EXPECT_EQ(role->GetMoney(), c.lTotal) << "the total is set either way";
        EXPECT_EQ(Tips().size(), c.nTips);
    }
}

}  // namespace
}  // namespace tolvane
