#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../activities/ServerRoadFixture.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroLogic.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageBoxLogic.h"
#include "world/Window.h"

namespace tolvane::test {

// Hero table ids of the detail window's tests: four fighting heroes and
// the state hero (not a battle hero, so the table takes it for the state
// level-up unit).
enum DetailHero : int32_t { kLan = 2, kMei = 3, kZhu = 4, kStateHero = 30, kRen = 40 };

// The detail window over the window table, its requests travelling to the
// loopback server. The main role's main unit is unit 1 (Lan). Meridians
// open at level 10, fate at 15, the hero state at 20 with comprehension
// 1.5. Quality 1 stops at level 5 and the experience table has levels 2 to
// 8 (level n needs 100 n); a quality-q unit is dismissed for 100 q.
class HeroDetailTest : public ServerRoadTest {
protected:
    void SetUp() override {
        ServerRoadTest::SetUp();
        TableText heroes(48);
        for (const auto& [id, name] :
             std::vector<std::pair<int32_t, std::string>>{{kLan, "Lan"}, {kMei, "Mei"}, {kZhu, "Zhu"}})
            heroes.Row({{CHeroTable::eHer_ID, std::to_string(id)},
                        {CHeroTable::eHer_Name, name},
                        {CHeroTable::eHer_IsBattle, "True"}});
        heroes.Row({{CHeroTable::eHer_ID, std::to_string(kStateHero)}, {CHeroTable::eHer_Name, "Jade"}});
        // Ren's attack is a range; its expert skill is code 3.
        heroes.Row({{CHeroTable::eHer_ID, std::to_string(kRen)},
                    {CHeroTable::eHer_Name, "Ren"},
                    {CHeroTable::eHer_IsBattle, "True"},
                    {CHeroTable::eHer_Attack, "10*20"},
                    {CHeroTable::eHer_Def, "15"},
                    {CHeroTable::eHer_ExpertSkill, "3"}});
        Registered<CHeroTable>(heroes);
        TableText qualities(16);
        for (int32_t q = 1; q <= 7; ++q)
            qualities.Row({{CQualityTable::eQua_Quality, std::to_string(q)},
                           {CQualityTable::eQua_HeroMaxLv, q == 1 ? "5" : "50"},
                           {CQualityTable::eQua_RemoveHeroMoney, std::to_string(100 * q)}});
        Registered<CQualityTable>(qualities);
        TableText exps(5);
        for (int32_t level = 2; level <= 8; ++level)
            exps.Row({{CExp_HeroTable::eExp_Level, std::to_string(level)},
                      {CExp_HeroTable::eExp_NeedExp, std::to_string(100 * level)}});
        Registered<CExp_HeroTable>(exps);
        std::vector<std::pair<int32_t, std::string>> strings{{9, " steps"},
                                                             {74, "Warning"},
                                                             {80, "No {0} to wear"},
                                                             {207, "Meridians open at level {0}"},
                                                             {216, "Dismiss {0} for {1} silver?"},
                                                             {357, "Not idle"},
                                                             {1289, "State opens at level {0}"},
                                                             {1290, "State needs comprehension {0}"},
                                                             {1334, "Dismiss"},
                                                             {1362, "Training on a stake"},
                                                             {1412, "Fate opens at level {0}"}};
        // The string table loads once: the tests' own texts join these.
        for (auto& row : ExtraStrings()) strings.push_back(std::move(row));
        WorldQueries::LoadStrings(strings);
        CommonXML& xml = CommonXML::Instance();
        xml.m_nJingMaiOpenLevel = 10;
        xml.m_nHeroFateOpenLv = 15;
        xml.m_nHeroStateOpenLv = 20;
        xml.m_fStateWuXing = 1.5f;
        main = AddUnit(1, kLan, eHS_Fight, 30);
        main->IsMainHero(true);
        role->SetMainHero(main);
        MessageBoxLogic::Clear();
        MessageTipsLogic::Clear();
    }

    virtual std::vector<std::pair<int32_t, std::string>> ExtraStrings() const { return {}; }

    static std::shared_ptr<CHero> AddUnit(int64_t lOnlyID, int32_t nHeroID, eHeroState eState, int32_t nLevel,
                                          int32_t nQuality = 2, int32_t nWuXing = 200) {
        auto record = test::HeroRecord(lOnlyID, nHeroID, eState);
        record.ustLevel = static_cast<uint16_t>(nLevel);
        record.nQuality = static_cast<uint16_t>(nQuality);
        record.vBaseAttr[eFightingLV1_WuXin] = nWuXing;
        auto hero = test::AddServerHero(record);
        MessageTipsLogic::Clear();  // the newcomer's own tip
        return hero;
    }
    static HeroDetailLogic& Detail() { return *Window<HeroDetailLogic>(); }
    static HeroData& Data() { return HeroData::GetInstance(); }
    static int32_t Tab() { return Data().m_eCurShowHeroDetalState; }
    // The list window's order, which paging follows.
    static void ListOrder() {
        if (HeroLogic* list = Window<HeroLogic>()) list->RefreshHeroList(true);
    }
    bool Shown(const std::string& widget) { return driver.IsActive("HeroDetail/" + widget); }
    std::string Label(const std::string& widget) { return driver.LabelText("HeroDetail/" + widget); }
    bool Click(const std::string& widget) { return driver.Click("HeroDetail/" + widget); }

    std::shared_ptr<CHero> main;
};

}  // namespace tolvane::test
