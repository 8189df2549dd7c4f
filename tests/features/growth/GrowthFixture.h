#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../activities/ServerRoadFixture.h"
#include "character/LogicCommonNet.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSuit_LevelTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ServerHero.h"
#include "world/Window.h"

namespace tolvane::test {

// The equipment of the growth windows' tests. Each piece has an icon named
// after its id, so a list cell shows which piece it holds.
enum GrowthItem : int32_t {
    kFist = 5001,      // weapon of kind 1
    kSaber = 5002,     // weapon of kind 2
    kSaber2 = 5003,    // another weapon of kind 2
    kSpear = 5004,     // weapon of kind 4
    kBoots = 5010,     // shoes
    kBoots2 = 5011,    // other shoes
    kSuitMail = 5020,  // armour of a set
    kSuitMail2 = 5021,
    kStone = 5900,  // the intensify material
};

// The hero rows: 12 is expert in weapon kinds 2 and 4, 13 in none.
constexpr int32_t kExpertHero = 12;
constexpr int32_t kPlainHero = 13;
// A hero row whose five base attributes all start at 30.
constexpr int32_t kPointHero = 20;
// Experience items: 40 and 1000 experience a copy.
constexpr int32_t kExpPill = 5801;
constexpr int32_t kBigExpPill = 5802;
// A table skill needing weapon kind 4.
constexpr int32_t kSpearSkill = 700;

// A main role on the road to the loopback server, with every module's
// windows and handlers, the equipment, intensify and hero rows, the two
// colours the cost texts use and numbered strings.
class GrowthTest : public ServerRoadTest {
protected:
    void SetUp() override {
        ServerRoadTest::SetUp();
        ASSERT_NE(role->GetBaseInfo(), nullptr);
        role->GetBaseInfo()->m_bFirstGame = false;
        LoadRows();
        const std::string colours = R"(<root><configure id="16" color="255,0,0,255"/>)"
                                    R"(<configure id="20" color="0,255,0,255"/></root>)";
        CColor_Configure::Instance().LoadXML(&colours);
        CommonXML& common = CommonXML::Instance();
        common.m_sEquipIntensify.nMaxLevel = 10;
        common.m_sEquipIntensify.nMaxLevelEx = 12;
        common.m_nShowEffQuality = 9;
        // The string table takes one load a test: the fixture's texts and
        // the test's own go in together.
        std::vector<std::pair<int32_t, std::string>> strings = {{10, "#10"},     {71, "#71 {0} short {1}"},
                                                                {78, "#78"},     {88, "#88 {0}"},
                                                                {89, "#89 {0}"}, {124, "#124"},
                                                                {125, "#125"},   {140, "#140"},
                                                                {282, "#282"},   {299, "#299"},
                                                                {309, "#309"},   {731, "#731"},
                                                                {1327, "#1327"}};
        for (auto& row : ExtraStrings()) {
            const auto same = std::find_if(strings.begin(), strings.end(),
                                           [&row](const auto& held) { return held.first == row.first; });
            if (same != strings.end()) same->second = row.second;
            else strings.push_back(std::move(row));
        }
        WorldQueries::LoadStrings(strings);
    }
    // The texts a test adds to the fixture's.
    virtual std::vector<std::pair<int32_t, std::string>> ExtraStrings() const { return {}; }

    // Item rows a test adds to the fixture's, loaded together with them.
    virtual void ExtraItemRows(TableText& items) const { (void)items; }

    void LoadRows() {
        using enum CItemTable::eItemCSV_Enum;
        TableText items(49);
        const auto equip = [&items](int32_t nID, const char* type, int32_t nKind, int32_t nSuit = 0) {
            items.Row({{eIte_ID, std::to_string(nID)},
                       {eIte_Name, "item" + std::to_string(nID)},
                       {eIte_Type, "Equip"},
                       {eIte_EquipType, type},
                       {eIte_EquipShow, type},
                       {eIte_WeaponKind, std::to_string(nKind)},
                       {eIte_SuitID, std::to_string(nSuit)},
                       {eIte_IconFile, "icon" + std::to_string(nID)},
                       {eIte_UseBtnDesc, "Intensify"},
                       {eIte_Quality, "3*100"}});
        };
        for (const auto& [nID, nKind] : {std::pair{kFist, 1}, {kSaber, 2}, {kSaber2, 2}, {kSpear, 4}})
            equip(nID, "Weapon", nKind);
        equip(kBoots, "Shoe", 0);
        equip(kBoots2, "Shoe", 0);
        equip(kSuitMail, "Armor", 0, 3);
        equip(kSuitMail2, "Armor", 0, 3);
        for (const auto& [nID, nExp] :
             {std::pair<int32_t, int32_t>{kExpPill, 40}, std::pair<int32_t, int32_t>{kBigExpPill, 1000}})
            items.Row({{eIte_ID, std::to_string(nID)},
                       {eIte_Name, "pill" + std::to_string(nID)},
                       {eIte_Type, "Prop"},
                       {eIte_IconFile, "icon" + std::to_string(nID)},
                       {eIte_AddExp, std::to_string(nExp)},
                       {eIte_Quality, "2*100"}});
        items.Row({{eIte_ID, std::to_string(kStone)},
                   {eIte_Name, "stone"},
                   {eIte_Type, "Material"},
                   {eIte_IconFile, "icon_stone"}});
        ExtraItemRows(items);
        Registered<CItemTable>(items);

        TableText equips(CEquipTable::eEqu_QualityNpcShop + 1);
        for (const int32_t nID : {kFist, kSaber, kSaber2, kSpear, kBoots, kBoots2, kSuitMail, kSuitMail2})
            equips.Row({{CEquipTable::eEqu_ID, std::to_string(nID)}, {CEquipTable::eEqu_level, "7"}});
        Registered<CEquipTable>(equips);

        // Level n costs n stones and 100 n money; the table ends at level 14.
        TableText costs(CIntensifyTable::eInt_Hp + 1);
        for (int32_t nLevel = 1; nLevel <= 14; ++nLevel)
            costs.Row({{CIntensifyTable::eInt_Level, std::to_string(nLevel)},
                       {CIntensifyTable::eInt_NeedItem, std::to_string(kStone)},
                       {CIntensifyTable::eInt_NeedItemCnt, std::to_string(nLevel)},
                       {CIntensifyTable::eInt_NeedMoney, std::to_string(100 * nLevel)}});
        Registered<CIntensifyTable>(costs);

        TableText heroes(CHeroTable::eHer_ZiZhi + 1);
        heroes.Row({{CHeroTable::eHer_ID, std::to_string(kExpertHero)}, {CHeroTable::eHer_ExpertWeapon, "2|4"}});
        heroes.Row({{CHeroTable::eHer_ID, "1"}});  // the butler
        heroes.Row({{CHeroTable::eHer_ID, std::to_string(kPlainHero)}});
        heroes.Row(
            {{CHeroTable::eHer_ID, std::to_string(kPointHero)}, {CHeroTable::eHer_InitFightLv1, "30|30|30|30|30"}});
        Registered<CHeroTable>(heroes);

        TableText skills(CSkillTable::eSki_Count);
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kSpearSkill)},
                    {CSkillTable::eSki_ChildType, "QiangFa"},
                    {CSkillTable::eSki_NeedWeapon, "4"}});
        Registered<CSkillTable>(skills);

        // Quality q + 1 needs 100 q experience; a piece of quality q gives 10 q.
        TableText suits(CSuit_LevelTable::eSui_GetExp + 1);
        for (int32_t q = 1; q <= 7; ++q)
            suits.Row({{CSuit_LevelTable::eSui_ID, std::to_string(q)},
                       {CSuit_LevelTable::eSui_Suit_Quality, std::to_string(q)},
                       {CSuit_LevelTable::eSui_NeedExp, std::to_string(100 * (q - 1))},
                       {CSuit_LevelTable::eSui_GetExp, std::to_string(10 * q)}});
        Registered<CSuit_LevelTable>(suits);
    }

    // A roster hero unit of that hero row.
    std::shared_ptr<CHero> Hero(int64_t lOnlyID, int32_t nHeroID = kExpertHero) {
        test::AddServerHero(test::HeroRecord(lOnlyID, nHeroID));
        ClearTips();  // the newcomer's own tip
        return GameHeroMgr::GetInstance().FindHero(lOnlyID, false);
    }
    static std::shared_ptr<CCharItem> Piece(int32_t nItemID, int32_t nQuality, int64_t lOnlyID, int32_t nCount = 1) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(nCount);
        item->SetQuality(nQuality);
        item->nOnlyInt(lOnlyID);
        return item;
    }
    // An owned item in the main bag.
    std::shared_ptr<CCharItem> Give(int32_t nItemID, int32_t nQuality, int64_t lOnlyID, int32_t nCount = 1) {
        EXPECT_EQ(role->GetBag()->PushItem(Piece(nItemID, nQuality, lOnlyID, nCount)), 0);
        return role->GetBag()->GetItemByOnlyeID(lOnlyID);
    }
    // A piece worn on the hero unit's part.
    static CCharItem* Wear(CHero& hero, int32_t nPart, const std::shared_ptr<CCharItem>& item) {
        hero.SetEquip(nPart, item);
        return hero.GetEquip(nPart);
    }
    void SetMoney(int64_t lMoney) { role->SetCharAttr(eCharAttr_Money, lMoney); }

    // The server's request bodies of that code, oldest first.
    std::vector<std::string> Bodies(int16_t code) const {
        std::vector<std::string> bodies;
        for (const auto& frame : Received(code)) bodies.emplace_back(frame.BodyText());
        return bodies;
    }
    // A few frames, for what must not reach the server.
    static void Settle(int n = 10) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static bool Locked() { return LogicCommonNet::IsLock(); }
    static void ClearTips() { MessageTipsLogic::Clear(); }
};

}  // namespace tolvane::test
