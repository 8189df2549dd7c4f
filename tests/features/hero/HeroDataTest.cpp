/*
 * Exercises the selected hero's data: the portrait model, the weapon effect, the voice handle, the
 * line-up check, test experience and the points waiting to be assigned. Most tests put units into
 * the roster, select one by only-id and then ask the data object, which finds the unit again
 * through the roster. The portrait follows the selection but is created by ShowHeroPhotoModel
 * alone, so a test that needs a model calls it after selecting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroTestKit.h"
#include "creatures/CPhotoPlayer.h"
#include "messages/enumPartId.h"
#include "platform/GameObject.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CEffectTable.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "testsupport/SparseTableText.h"
#include "world/GameEffectMgr.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane::test {
namespace {

// Heroes 12 and 13 share model resource 300, hero 14 has model 400; only
// hero 14 has a voice.
class HeroDataTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        auto* table = dynamic_cast<CHeroTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CHeroTable::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(
            SparseTableText(48)
                .Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_ResID, "300"}})
                .Row({{CHeroTable::eHer_ID, "13"}, {CHeroTable::eHer_ResID, "300"}})
                .Row({{CHeroTable::eHer_ID, "14"}, {CHeroTable::eHer_ResID, "400"}, {CHeroTable::eHer_SoundID, "0"}})
                .Bytes(),
            TextEncoding::UTF8, "csv/Test"));
    }
    // The only-id names the unit in the roster, the hero id its table row; two units may share a
    // row.
    std::shared_ptr<CHero> Hero(int64_t lOnlyID, int32_t nHeroID, eHeroState state = eHS_Normal) {
        auto hero = Unit(lOnlyID, state, 10);
        hero->ID(nHeroID);
        return hero;
    }
    static std::size_t Photos() { return GameHeroPhotoMgr::GetInstance().Photos().size(); }
};

TEST_F(HeroDataTest, TheSelectionKeepsThePortraitWhileTheModelResourceStaysTheSame) {
    Hero(1, 12);
    Hero(2, 13);
    Hero(3, 14);
    auto parent = platform::GameObject::Create("HeroModel");
    Data().SelOnlyID(1);
    ASSERT_EQ(Data().Hero()->OnlyID(), 1);
    Data().ShowHeroPhotoModel(parent, nullptr);
    const auto photo = Data().HeroPhoto();
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->m_nHeroID, 12);

    // Turned on purpose, so that the check after the next selection can tell a reset angle from an
    // untouched one.
    photo->ChangeEulerAngles(30.0f, 10.0f);
    Data().SelOnlyID(2);
    // Units 1 and 2 both use model 300, so the same portrait object stays and just takes the new
    // hero id.
    EXPECT_EQ(Data().HeroPhoto(), photo) << "the same model resource";
    EXPECT_EQ(photo->m_nHeroID, 13);
    EXPECT_EQ(photo->m_vecCurEulerAngles, platform::Vector3{}) << "its turn is undone";

    // Model 400 differs from 300. Selecting drops the old portrait but builds no new one; that
    // waits for the next ShowHeroPhotoModel.
    Data().SelOnlyID(3);
    EXPECT_FALSE(Data().HeroPhoto()) << "another model resource";
    EXPECT_EQ(Photos(), 0u);
    Data().ShowHeroPhotoModel(parent, nullptr);
    ASSERT_TRUE(Data().HeroPhoto());
    EXPECT_EQ(Data().HeroPhoto()->m_nHeroID, 14);

    // Clearing the selection keeps the record and drops the model.
    Data().SelOnlyID(0);
    EXPECT_FALSE(Data().HeroPhoto());
    ASSERT_TRUE(Data().Hero());
    EXPECT_EQ(Data().Hero()->OnlyID(), 3);

    // An only-id the roster does not know selects none.
    Data().ShowHeroPhotoModel(parent, nullptr);
    // The unknown id differs from 0: it loses the record too, while 0 leaves the last one in
    // place. The model was shown again just before, so that its removal can be seen.
    Data().SelOnlyID(77);
    EXPECT_FALSE(Data().Hero());
    EXPECT_FALSE(Data().HeroPhoto());
    EXPECT_EQ(Photos(), 0u);
}

TEST_F(HeroDataTest, TheSpecialWeaponSwitchShowsAndRemovesTheModelsWeaponEffect) {
    // Item 9101 is a special weapon with effect 88.
    auto* equips = dynamic_cast<CEquipTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Equip));
    ASSERT_NE(equips, nullptr);
    ASSERT_TRUE(equips->Load(SparseTableText(21)
                                 .Row({{CEquipTable::eEqu_ID, "9101"},
                                       {CEquipTable::eEqu_IsSpeWeapon, "True"},
                                       {CEquipTable::eEqu_EquipEffect, "88"}})
                                 .Bytes(),
                             TextEncoding::UTF8, "csv/Test"));
    auto* effects = dynamic_cast<CEffectTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CEffectTable::kTableId));
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(
        effects->Load(SparseTableText(9).Row({{CEffectTable::eEff_ID, "88"}, {CEffectTable::eEff_ResID, "7"}}).Bytes(),
                      TextEncoding::UTF8, "csv/Test"));
    auto hero = Hero(1, 12);
    auto weapon = std::make_shared<CCharItem>();
    weapon->SetItemID(9101);
    hero->SetEquip(eWeaponItemPart, weapon);
    auto parent = platform::GameObject::Create("HeroModel");
    auto effect = platform::GameObject::Create("HeroEffect");
    Data().SelOnlyID(1);
    // The weapon is already equipped when the model appears, so the closed switch alone accounts
    // for the missing effect.
    Data().ShowHeroPhotoModel(parent, effect);
    const auto photo = Data().HeroPhoto();
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->EffectOnlyID(), 0u) << "the feature is closed";

    role->SetIsOpenSpeWeapon(true);
    // Read while the effect is showing; the effect manager must know the same id.
    const uint32_t uEffect = photo->EffectOnlyID();
    EXPECT_NE(uEffect, 0u);
    EXPECT_TRUE(GameEffectMgr::GetInstance().GetEffect(uEffect)) << "the weapon's effect shows";

    // Closing the switch sets the portrait's effect id back to 0 with no new call to
    // ShowHeroPhotoModel.
    role->SetIsOpenSpeWeapon(false);
    EXPECT_EQ(photo->EffectOnlyID(), 0u) << "and goes with the switch";
}

TEST_F(HeroDataTest, ASelectedUnitTheServerRemovedResolvesToNone) {
    Hero(1, 12);
    Data().SelOnlyID(1);
    ASSERT_TRUE(Data().Hero());
    // Nothing is selected anew after the removal, so Hero() itself has to notice that the unit is
    // gone. The free points are then 0 instead of being read from a missing unit.
    Roster().DeleteHero(1, false);
    EXPECT_FALSE(Data().Hero());
    EXPECT_EQ(Data().GetCurCanAddPoint(), 0);
}

TEST_F(HeroDataTest, AUnitWithoutAVoiceStopsTheVoiceInProgress) {
    Hero(3, 14);
    Data().ClearSound();
    EXPECT_EQ(Data().m_curSpeakHandler, HeroData::kNoSound) << "nothing to stop";
    // A made-up handle stands for a voice in progress. Unit 3 resets it to kNoSound; 99 is not in
    // the roster and leaves it at 42.
    Data().m_curSpeakHandler = 42;
    Data().PlayHeroSound(3);
    EXPECT_EQ(Data().m_curSpeakHandler, HeroData::kNoSound);
    Data().m_curSpeakHandler = 42;
    Data().PlayHeroSound(99);
    EXPECT_EQ(Data().m_curSpeakHandler, 42u) << "an unknown unit changes nothing";
}

TEST_F(HeroDataTest, AnotherUnitMayFightOnlyWhileTheLineUpHasRoom) {
    // Limits the line-up to two fighting units, which the main hero and unit 3 fill below.
    CommonXML::Instance().m_dicMaxFightHero = {{1, 2}};
    auto main = Hero(1, 12, eHS_Fight);
    main->IsMainHero(true);
    EXPECT_FALSE(Data().IsHaveFightHero()) << "no idle unit";
    // An idle unit beside one fighter: there is someone to add and one place left.
    Hero(2, 13, eHS_Normal);
    EXPECT_TRUE(Data().IsHaveFightHero());
    Hero(3, 13, eHS_Fight);
    EXPECT_FALSE(Data().IsHaveFightHero()) << "the line-up is full";
    main->State(eHS_Normal);
    // The roster is rebuilt after each state change, so that the last query works on current lists
    // with both units idle.
    Roster().ResetHeroList();
    Roster().FindHero(3)->State(eHS_Normal);
    Roster().ResetHeroList();
    EXPECT_FALSE(Data().IsHaveFightHero()) << "no fighting unit";
}

TEST_F(HeroDataTest, TestExperienceGoesToTheUnitItNamesAndAlwaysRedraws) {
    LoadLevels();
    auto hero = Unit(2, eHS_Normal, 1);
    Data().SelOnlyID(2);
    // Unit 2 is selected, but the call names 3, which does not exist. The experience must not fall
    // to the selected unit.
    Data().AddExp(3, 50);
    EXPECT_EQ(hero->GetExp(), 0) << "no main hero";
    EXPECT_TRUE(Refresh());
    // Cleared by hand before each call, so that every call has to raise the flag by itself, even
    // one that finds no unit.
    Refresh() = false;
    Data().AddExp(2, 50);
    EXPECT_EQ(hero->GetExp(), 50);
    EXPECT_TRUE(Refresh());
    Refresh() = false;
    Data().AddExp(9, 50);
    EXPECT_EQ(hero->GetExp(), 50);
    EXPECT_TRUE(Refresh());
}

TEST_F(HeroDataTest, PendingPointsStayWithinTheirKindsAndNeverGoBelowNothing) {
    auto hero = Hero(2, 13);
    hero->SetAddPoint(3);
    Data().SelOnlyID(2);
    // The result does not mean success: true says that the value is at its limit, here the lower
    // one. False comes back for kinds outside the range, and also when a point is taken with room
    // left.
    EXPECT_TRUE(Data().AddCurPoint(eFightingLV1_BiLi, -1)) << "a decrease without an entry";
    // The refused decrease creates no entry, so nothing counts as pending.
    EXPECT_FALSE(Data().IsShowCurAdd());
    EXPECT_FALSE(Data().AddCurPoint(eFightingLV1_None, 1));
    EXPECT_FALSE(Data().AddCurPoint(eFightingLV1_Max, 1));
    EXPECT_FALSE(Data().IsShowCurAdd());

    Data().AddCurPoint(eFightingLV1_BiLi, 1);
    // Going from 1 back to 0 keeps the entry, so IsShowCurAdd tells whether entries exist, not
    // whether points are pending.
    Data().AddCurPoint(eFightingLV1_BiLi, -1);
    EXPECT_EQ(Data().GetCurPoint(eFightingLV1_BiLi), 0);
    EXPECT_TRUE(Data().IsShowCurAdd()) << "the entry stays at 0";
    EXPECT_TRUE(Data().AddCurPoint(eFightingLV1_BiLi, -1)) << "a decrease of an entry at 0";
    EXPECT_EQ(Data().GetCurPoint(eFightingLV1_BiLi), 0);

    // 2 + 1 uses up the 3 free points. One more makes 4 pending, and 3 - 4 is reported as 0, not
    // -1.
    Data().AddCurPoint(eFightingLV1_GenGu, 2);
    Data().AddCurPoint(eFightingLV1_DingLi, 1);
    EXPECT_EQ(Data().GetCurAddPoint(), 3);
    EXPECT_EQ(Data().GetCurCanAddPoint(), 0);
    Data().AddCurPoint(eFightingLV1_DingLi, 1);
    EXPECT_EQ(Data().GetCurCanAddPoint(), 0) << "more pending than free is still 0";
    // Drops the pending points and leaves the unit's own 3 free points as they were.
    Data().ResetAddPoint();
    EXPECT_EQ(Data().GetCurCanAddPoint(), 3);
}

TEST_F(HeroDataTest, AnAttributeAtItsLimitAnswersTrue) {
    auto hero = Hero(2, 13);
    Data().SelOnlyID(2);
    const int32_t nMax = hero->GetAddPointMax(eFightingLV1_YunQi);
    const int32_t nBase = hero->GetBaseAttribute(eFightingLV1_YunQi);
    // Keeps the first step below at one point or more.
    ASSERT_GT(nMax - nBase, 1);
    // Stops one short of the limit. With a base of 10 and a maximum of 30, 19 points reach 29 and
    // answer false; one more reaches 30 and answers true.
    EXPECT_FALSE(Data().AddCurPoint(eFightingLV1_YunQi, nMax - nBase - 1));
    EXPECT_TRUE(Data().AddCurPoint(eFightingLV1_YunQi, 1));
}

}  // namespace
}  // namespace tolvane::test
