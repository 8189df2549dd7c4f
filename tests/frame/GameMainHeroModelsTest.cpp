/*
 * Checks the hero models that stand at five numbered markers in the scene. A stake slot of the
 * role names a unit, the unit names a hero, and the hero table gives the model. Slots count from 0
 * and positions from 1, so slot 0 stands on the marker named "1". LoadHeroPosModel goes through
 * the slots in order and UpdateHeroPosModel redoes a single one, so markers and stakes have to be
 * ready before either call. A removed model is marked killed at once, while the entity registry
 * drops it later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "creatures/CHeroMonster.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "resources/ResInfosResource.h"
#include "scene/EntityManager.h"
#include "tables/CHeroTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ResourceTestKit.h"
#include "testsupport/game/HubFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/UIEffectCtrl.h"
#include "ui/WoodEffCtrl.h"

namespace tolvane {
namespace {

class GameMainHeroModelsTest : public test::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The heroes' bone models are in the resource index, made by the
        // entity registry's factories.
        EntityManager::Init();
        // Ids 7 to 11 match the eHer_ResID values in the table below, so a hero row with a new
        // model id needs an entry here as well.
        for (uint32_t id = 7; id <= 11; ++id)
            ResInfosResource::AddDependResInfo(test::MakeEntry(id, "hero_" + std::to_string(id), eRT_Bone));
        // Heroes 101 and 102 share model 7; 103 to 106 have their own.
        Registered<CHeroTable>(test::TableText(48)
                                   .Row({{CHeroTable::eHer_ID, "101"}, {CHeroTable::eHer_ResID, "7"}})
                                   .Row({{CHeroTable::eHer_ID, "102"}, {CHeroTable::eHer_ResID, "7"}})
                                   .Row({{CHeroTable::eHer_ID, "103"}, {CHeroTable::eHer_ResID, "8"}})
                                   .Row({{CHeroTable::eHer_ID, "104"}, {CHeroTable::eHer_ResID, "9"}})
                                   .Row({{CHeroTable::eHer_ID, "105"}, {CHeroTable::eHer_ResID, "10"}})
                                   .Row({{CHeroTable::eHer_ID, "106"}, {CHeroTable::eHer_ResID, "11"}}));
    }
    static GameMain& Main() { return GameMain::GetInstance(); }

    // The name carries the position number and the tag is common to all markers. Many tests drop
    // the returned pointer, so the scene's object list is what keeps a marker alive.
    static std::shared_ptr<platform::GameObject> Marker(const std::string& strName, float x, float z) {
        auto marker = platform::GameObject::Create(strName);
        marker->tag = "SceneHeroPos";
        marker->transform().position = {x, 0.5f, z};
        platform::SceneObjects::Add(marker);
        return marker;
    }
    // A roster unit of that hero id on stake slot nSlot.
    void Train(int32_t nSlot, int64_t lOnlyID, int32_t nHeroID) {
        // The unit joins the roster before a stake refers to it, so the stake never names an
        // unknown unit.
        test::AddServerHero(test::HeroRecord(lOnlyID, nHeroID));
        auto stake = std::make_shared<CWSInfo>();
        // Clearing comes before the id is stored, so it can't wipe the id.
        stake->Clear();
        stake->n64HeroOnlyID = lOnlyID;
        // The slot gets a new stake object instead of an edited one. nSlot must name an existing
        // entry; the tests use 0 to 4.
        role->GetCharInfo().m_heroinfo->m_vWsInfo[static_cast<size_t>(nSlot)] = stake;
    }
    void TrainAllFive() {
        // Slot 0 gets unit 11 of hero 101, and slot 4 gets unit 15 of hero 105. Hero 106 stays
        // free for the replacement on slot 3 further down.
        for (int32_t i = 0; i < 5; ++i) Train(i, 11 + i, 101 + i);
    }
};

TEST_F(GameMainHeroModelsTest, AMarkerNamedThreeHoldsPositionThreeAndTheFirstWins) {
    const auto first = Marker("3", 1.0f, 1.0f);
    Marker("3", 2.0f, 2.0f);
    Marker("x", 3.0f, 3.0f);  // not a number: no position
    Main().UpdateHeroPosTitle();
    EXPECT_EQ(Main().GetHeroPosTitle(3), first);
    // Three markers give one position: the second "3" is ignored and "x" has no number.
    EXPECT_EQ(Main().g_VecHeroPosTitle.Count(), 1);
    EXPECT_EQ(Main().GetHeroPosTitle(1), nullptr);
}

TEST_F(GameMainHeroModelsTest, TheLoadPlacesEachTrainedHeroOnItsMarker) {
    for (int i = 1; i <= 5; ++i) Marker(std::to_string(i), static_cast<float>(i), 10.0f);
    TrainAllFive();
    Main().LoadHeroPosModel();
    for (int32_t nPos = 1; nPos <= 5; ++nPos) {
        SCOPED_TRACE(nPos);
        const auto model = Main().GetHeroPosModel(nPos);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->m_nPosition, nPos);
        // Position 1 is slot 0 with unit 11 and hero 101, hence 10 + nPos and 100 + nPos. The
        // markers differ in x, so a model on the wrong marker would show.
        EXPECT_EQ(model->m_lHeroMonsterID, 10 + nPos);
        EXPECT_EQ(model->m_nHeroID, 100 + nPos);
        EXPECT_EQ(model->GetUId(), static_cast<uint64_t>(10 + nPos)) << "the creature id is the unit's only id";
        EXPECT_FLOAT_EQ(model->GetPos().x, static_cast<float>(nPos));
        EXPECT_FLOAT_EQ(model->GetPos().z, 10.0f);
        // Its height waits for the ground of a loaded scene.
    }
}

TEST_F(GameMainHeroModelsTest, AMissingMarkerStopsTheLoadAndLaterSlotsKeepTheirModels) {
    // Six entries let the index equal the marker's name; entry 0 stays empty.
    std::shared_ptr<platform::GameObject> markers[6];
    for (int i = 1; i <= 5; ++i) markers[i] = Marker(std::to_string(i), static_cast<float>(i), 0.0f);
    TrainAllFive();
    Main().LoadHeroPosModel();
    const auto fourth = Main().GetHeroPosModel(4);
    const auto fifth = Main().GetHeroPosModel(5);

    // Position 3 belongs to slot 2, so the load stops there, before slot 3 and its new hero.
    platform::SceneObjects::Remove(markers[3].get());
    Train(3, 21, 106);  // another hero on slot 3: not reached
    test::CapturedLog log;
    Main().LoadHeroPosModel();
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"LoadHeroPosModel 未找到位置！Index=21"}));
    // Hero 106 has model 11 where hero 104 had model 9, so reaching slot 3 would have called for
    // another model. The unchanged pointers show that the load ended early and removed nothing
    // behind the gap.
    EXPECT_EQ(Main().GetHeroPosModel(4), fourth);
    EXPECT_EQ(Main().GetHeroPosModel(5), fifth);
    EXPECT_FALSE(fourth->Killed());
}

TEST_F(GameMainHeroModelsTest, AnEmptySlotRemovesItsModel) {
    for (int i = 1; i <= 5; ++i) Marker(std::to_string(i), 0.0f, 0.0f);
    TrainAllFive();
    Main().LoadHeroPosModel();
    const auto second = Main().GetHeroPosModel(2);
    // A unit id of 0 marks the slot as empty.
    role->GetCharInfo().m_heroinfo->m_vWsInfo[1]->n64HeroOnlyID = 0;
    // The argument is a slot and the lookup below takes a position: slot 1 is position 2.
    Main().UpdateHeroPosModel(1);
    EXPECT_EQ(Main().GetHeroPosModel(2), nullptr);
    EXPECT_TRUE(second->Killed()) << "the registry removes it on its next update";
}

TEST_F(GameMainHeroModelsTest, ARemovedModelLeavesItsStakeIdle) {
    // Two markers are enough. The load stops at position 3, but position 2 already has its model
    // by then.
    Marker("1", 0.0f, 0.0f);
    const auto marker = Marker("2", 0.0f, 0.0f);
    auto stand = platform::GameObject::Create("Stand");
    auto fight = platform::GameObject::Create("Fight");
    // Both effects start disabled, so what the checks see later was switched on through the stake.
    for (const auto& obj : {stand, fight}) {
        UIEffectCtrl& effect = obj->AddComponent<UIEffectCtrl>();
        effect.strResName = "eff_" + obj->name;
        effect.enabled = false;
    }
    WoodEffCtrl& stake = marker->AddComponent<WoodEffCtrl>();
    stake.m_StandObj = stand;
    stake.m_FightObj = fight;
    TrainAllFive();
    Main().LoadHeroPosModel();
    stake.SetShowEff(true);  // the trained hero works the stake
    // Without this, the final checks could pass on a stake that had never been in its fight state.
    ASSERT_TRUE(stake.IsFightEff());
    role->GetCharInfo().m_heroinfo->m_vWsInfo[1]->n64HeroOnlyID = 0;
    Main().UpdateHeroPosModel(1);
    EXPECT_TRUE(stake.IsStandEff());
    EXPECT_FALSE(stake.IsFightEff());
}

TEST_F(GameMainHeroModelsTest, AReplacedUnitKeepsTheModelWhenTheHeroOrItsModelIsTheSame) {
    for (int i = 1; i <= 5; ++i) Marker(std::to_string(i), 0.0f, 0.0f);
    TrainAllFive();  // slot 0: unit 11, hero 101 (model 7)
    Main().LoadHeroPosModel();
    const auto standing = Main().GetHeroPosModel(1);
    struct Case {
        const char* what;
        int64_t lOnlyID;
        int32_t nHeroID;
        bool bKept;
    };
    // The rows run one after another on slot 0 and are compared with the model from the first
    // load. The row that replaces it has to stay last, because nothing after it could match. Hero
    // 102 keeps the model since it shares model 7 with hero 101, while hero 103 uses model 8.
    const Case cases[] = {
        {"the same unit", 11, 101, true},
        {"another unit of the same hero", 31, 101, true},
        {"another hero with the same model", 32, 102, true},
        {"another hero and model", 33, 103, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Train(0, c.lOnlyID, c.nHeroID);
        Main().UpdateHeroPosModel(0);
        const auto now = Main().GetHeroPosModel(1);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now == standing, c.bKept);
        // A kept model must stay alive, and a replaced one must be marked for removal and not just
        // dropped from the list.
        EXPECT_EQ(standing->Killed(), !c.bKept);
    }
    EXPECT_EQ(Main().GetHeroPosModel(1)->m_lHeroMonsterID, 33);
    EXPECT_EQ(Main().GetHeroPosModel(1)->m_nPosition, 1);
}

TEST_F(GameMainHeroModelsTest, ClearingRemovesAllFive) {
    for (int i = 1; i <= 5; ++i) Marker(std::to_string(i), 0.0f, 0.0f);
    TrainAllFive();
    Main().LoadHeroPosModel();
    // Keeps the models reachable after the list is emptied, so their killed flags can be read.
    std::vector<std::shared_ptr<CHeroMonster>> models;
    for (int32_t nPos = 1; nPos <= 5; ++nPos) models.push_back(Main().GetHeroPosModel(nPos));
    Main().ClearHeroPosModel();
    EXPECT_EQ(Main().g_HeroPosModel.Count(), 0);
    for (const auto& model : models) EXPECT_TRUE(model->Killed());
    // Clearing leaves the stakes alone, so the second load finds the same five units.
    Main().LoadHeroPosModel();
    EXPECT_EQ(Main().g_HeroPosModel.Count(), 5) << "returning loads them again";
}

}  // namespace
}  // namespace tolvane
