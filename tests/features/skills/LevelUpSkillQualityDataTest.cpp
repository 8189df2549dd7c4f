/*
 * Checks how the material slots are filled, emptied and summarised through the
 * LevelUpSkillQualityData singleton, with no window involved. AddMat and DelSelMat change the
 * slots; the getters then derive counts and the first quality from those slots and the current
 * page type. That state outlives a single test, so SetUp sets the slot count and the page before
 * it calls InitMatInfo. The last test reaches the same state through a server answer instead of
 * direct calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SkillsFixture.h"
#include "character/BagRecords.h"
#include "features/skills/LevelUpSkillQualityData.h"
#include "messages/SkillMessages.h"
#include "net/NetworkUtility.h"
#include "settings/CommonXML.h"

namespace tolvane::test {
namespace {

// The cauldron's material slots with five slots a page.
class LevelUpSkillQualityDataTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        CommonXML::Instance().m_nSkillQualityNeedMatCount = 5;
        data().m_eEventPageType = ePageType_Skill;
        data().InitMatInfo();
    }
    static LevelUpSkillQualityData& data() { return LevelUpSkillQualityData::Instance(); }
};

TEST_F(LevelUpSkillQualityDataTest, FiveMaterialsFillTheSlotsInOrderAndASixthChangesNothing) {
    for (int64_t id : {11, 12, 13, 14, 15, 16}) data().AddMat(id);
    EXPECT_EQ(data().GetSelMat(), (std::vector<int64_t>{11, 12, 13, 14, 15}));
    EXPECT_EQ(data().GetSelMatCount(), 5);
}

TEST_F(LevelUpSkillQualityDataTest, EmptyingASlotKeepsThePlacesAndTheFirstQualityMovesOn) {
    Hold(kBladeQ6, 21, 3);
    Hold(kSwordQ6, 22, 5);
    data().AddMat(21);
    data().AddMat(0);  // an empty entry takes no slot
    data().AddMat(22);
    data().DelSelMat(1);
    ASSERT_EQ(data().GetSelMat(), (std::vector<int64_t>{21, 0, 0, 0, 0}));
    // Slots 0 and 2 filled.
    data().AddMat(99);
    // 99 has taken the gap at slot 1, so 22 lands in slot 2. Removing 99 again leaves a hole
    // between two filled slots.
    data().AddMat(22);
    data().DelSelMat(1);
    ASSERT_EQ(data().GetSelMat(), (std::vector<int64_t>{21, 0, 22, 0, 0}));
    EXPECT_EQ(data().GetFirstMatQuality(), 3);
    data().DelSelMat(0);
    EXPECT_EQ(data().GetSelMat(), (std::vector<int64_t>{0, 0, 22, 0, 0}));
    // The quality comes from the first filled slot, not from slot 0: with 21 gone, the 5 of item
    // 22 is read.
    EXPECT_EQ(data().GetFirstMatQuality(), 5);
    data().DelSelMat(7);
    EXPECT_EQ(data().GetSelMatCount(), 1) << "an index past the slots is ignored";
}

TEST_F(LevelUpSkillQualityDataTest, TwoCopiesOfOneItemCountTwice) {
    Hold(kBladeQ6, 21, 3);
    data().AddMat(21);
    data().AddMat(21);
    // One summary is keyed by the bag entry's own id, the other by the item id, so the same two
    // copies are looked up as 21 and as kBladeQ6.
    const auto info = data().GetSelMatInfo();
    ASSERT_NE(info.Find(21), nullptr);
    EXPECT_EQ(*info.Find(21), 2);
    const auto items = data().GetSelMatItem();
    ASSERT_NE(items.Find(kBladeQ6), nullptr);
    EXPECT_EQ(*items.Find(kBladeQ6), 2);
}

TEST_F(LevelUpSkillQualityDataTest, TheFirstQualityByPage) {
    data().m_eEventPageType = ePageType_Trick;
    data().InitMatInfo();
    data().AddMat(9999);  // no trick row
    EXPECT_EQ(data().GetFirstMatQuality(), 0);
    // The unknown id still occupies slot 0, yet the quality becomes 3: an entry without a row is
    // passed over.
    data().AddMat(kTrickA);
    EXPECT_EQ(data().GetFirstMatQuality(), 3);
    data().m_eEventPageType = LevelUpSkillQualityData::kPageEventSpe;
    EXPECT_EQ(data().GetFirstMatQuality(), 0) << "the special page";
}

TEST_F(LevelUpSkillQualityDataTest, OwnedTricksByQuality) {
    role->AddTrickBagItem(kTrickA, 1, 1);  // quality 3
    role->AddTrickBagItem(kTrickB, 0, 0);  // quality 2, none left: kept
    role->AddTrickBagItem(kTrickC, 2, 2);  // quality 1
    const auto below = data().GetTrickListByQuality(3);
    ASSERT_TRUE(below.has_value());
    std::vector<int32_t> ids;
    for (const auto& trick : *below) ids.push_back(trick->GetSkillSecretID());
    // The bound is exclusive: asking with 3 leaves out the quality-3 trick and returns the other
    // two.
    EXPECT_EQ(ids.size(), 2u);
    const auto only = data().GetTrickListByOnlyQuality(3);
    ASSERT_TRUE(only.has_value());
    ASSERT_EQ(only->size(), 1u);
    EXPECT_EQ(only->front()->GetSkillSecretID(), kTrickA);
    // No match gives an empty optional, not an empty list, so callers must test it before use.
    EXPECT_FALSE(data().GetTrickListByOnlyQuality(6).has_value());
}

TEST_F(LevelUpSkillQualityDataTest, ATrickPageAnswerOnTheSkillPageEmptiesSwitchesAndKeepsTheResult) {
    InstallGameModules();
    Hold(kBladeQ6, 21, 3);
    data().AddMat(21);
    auto ack = NetworkUtility::CreateMsg<Msg_S_C_Ack_SkillQualityLvUp>(Msg_S_C_Ack_SkillQualityLvUp::kCode);
    ASSERT_NE(ack, nullptr);
    ack->nResult = 0;
    ack->lSkillOnlyID = kTrickB;
    // SetUp chose the skill page, so the page in the answer differs from the current one and must
    // win.
    ack->nReqType = ePageType_Trick;
    EXPECT_TRUE(ack->ProcessMsg());
    EXPECT_EQ(data().m_eEventPageType, ePageType_Trick);
    EXPECT_EQ(data().GetSelMat(), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(data().m_lSkillQualityOnlyID, kTrickB);
    // The next material put in forgets the result.
    data().AddMat(kTrickC);
    EXPECT_EQ(data().m_lSkillQualityOnlyID, 0);
}

}  // namespace
}  // namespace tolvane::test
