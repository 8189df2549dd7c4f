#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "attributes/DataWeight.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/OtherDataInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/MainRoleTexts.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/game/ItemFixture.h"

namespace tolvane::test {

// A main role with every block of its character data, held by the game
// driver, on a fresh process with every table registered.
class MainRoleFixture : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        // The fate money is an item of its own (the setting's default, 1, is
        // the money item).
        CommonXML::Instance().m_nFateTenNeedItemID = 6001;
        role = HoldMainRole(7);
        ASSERT_NE(role->GetBaseInfo(), nullptr);
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        ItemFixture::TearDown();
    }

    // The string table with these (role text, text) rows.
    static void LoadStrings(const std::vector<std::pair<eRoleText, std::string>>& rows) {
        WorldQueries::LoadStrings(rows);
    }

    // World maps: (id, fight map, shown on the world map).
    struct MapRow {
        int32_t nID;
        bool bFight;
        bool bShowBtn;
    };
    static void LoadMaps(const std::vector<MapRow>& rows) {
        TableText text(56);
        for (const MapRow& row : rows) {
            TableText::Cells cells{{CWorldMapCfgTable::eWor_MapId, std::to_string(row.nID)},
                                   {CWorldMapCfgTable::eWor_FightBack, "3"}};
            if (row.bFight) {
                cells[CWorldMapCfgTable::eWor_FightTitleSize] = "2";
                cells[CWorldMapCfgTable::eWor_TitleRow] = "2";
                cells[CWorldMapCfgTable::eWor_TitleCol] = "2";
            }
            if (row.bShowBtn) cells[CWorldMapCfgTable::eWor_CanShowMapBtn] = "True";
            text.Row(cells);
        }
        Registered<CWorldMapCfgTable>(text);
    }

    // Three month-card rows in the recharge-pack table, card keys 1 to 3.
    void LoadCardRows() {
        TableText text(CDiamondTable::eDia_ShowQuality + 1);
        for (int32_t i = 1; i <= 3; ++i)
            text.Row({{CDiamondTable::eDia_ID, std::to_string(100 + i)},
                      {CDiamondTable::eDia_RMB, "30"},
                      {CDiamondTable::eDia_RMBES, "5"},
                      {CDiamondTable::eDia_TimesCard, "30"},
                      {CDiamondTable::eDia_CradTimeID, std::to_string(i)}});
        Registered<CDiamondTable>(text);
    }
    // The first n of the three cards run (their end times lie a day ahead),
    // the others have ended; the server clock starts when it has not.
    void RunMonthCards(int32_t n) {
        if (!CServerTime::Instance().IsInitedTime()) CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
        const int64_t now = CServerTime::Instance().GetNowTime();
        for (int32_t i = 1; i <= 3; ++i)
            role->GetCharInfo().m_otherinfo->m_Data_Time[static_cast<std::size_t>(i + 9)] =
                i <= n ? now + 86'400 : now - 1;
    }

    BaseDataInfo& Base() { return *role->GetBaseInfo(); }
    int64_t Word(enumCharAttr eType) { return Base().m_cCharAttr.GetCharAttr(eType); }
    float FloatAttr(enumCharAttr eType) { return DataWeight::SingleUnion{Word(eType)}._fVal(); }

    std::shared_ptr<CMainRole> role;
};

}  // namespace tolvane::test
