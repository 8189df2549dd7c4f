#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/Purchase.h"
#include "account/QuonSdk.h"
#include "core/CsvManager.h"
#include "features/shops/WaitingVPLogic.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "platform/AndroidBridge.h"
#include "platform/Behaviour.h"
#include "tables/CDiamondTable.h"
#include "testsupport/RecordingPublisherLibrary.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"

namespace tolvane::test {

// The account windows, the "Purchase" object and, on the phone road, a
// recording publisher library with the payment platform that pays through it.
class SdkTest : public AccountTest, public WorldQueries {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        StartUI();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        Purchase::InstallMsgHandlers();
    }

    void OnPhone() {
        library = RecordingPublisherLibrary::InstallOnPhone();
        QuonSdk::g_platform = ePlatform_WX_ALI_Pay;
    }
    Purchase& MakePurchase() {
        Purchase& p = Purchase::CreatePurchaseObject();
        purchase = &p;
        return p;
    }
    // One frame of the scene's behaviours (the component's delayed calls).
    static void Frame(float dt) { platform::BehaviourLoop::Tick(dt); }

    // A diamond table of the given rows: id, name, price in yuan, diamonds,
    // send string, buy count and counter quest.
    struct Pack {
        int id;
        std::string name;
        std::string rmb;
        int diamonds;
        std::string send;
        int canBuy = 0;
        int quest = 0;
    };
    static CDiamondTable& Diamonds(const std::vector<Pack>& packs) {
        using enum CDiamondTable::eDiamondCSV_Enum;
        TableText text(40);
        for (const Pack& p : packs)
            text.Row({{eDia_ID, std::to_string(p.id)},
                      {eDia_Name, p.name},
                      {eDia_RMB, p.rmb},
                      {eDia_RMBES, "1"},
                      {eDia_GetDiamond, std::to_string(p.diamonds)},
                      {eDia_SendString, p.send},
                      {eDia_CanBuyCount, std::to_string(p.canBuy)},
                      {eDia_QuestID, std::to_string(p.quest)}});
        auto* table =
            dynamic_cast<CDiamondTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CDiamondTable::kTableId));
        EXPECT_NE(table, nullptr);
        EXPECT_TRUE(text.LoadInto(*table));
        return *table;
    }

    std::shared_ptr<RecordingPublisherLibrary> library;
    Purchase* purchase = nullptr;
};

}  // namespace tolvane::test
