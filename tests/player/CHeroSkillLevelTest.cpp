/*
 * Checks how a unit's learned skill rises: an ordinary level is paid for with the role's training
 * experience, a level at a multiple of ten waits for a timed breakthrough, and a new level can
 * open a meridian or add cultivation. The fixture loads small tables, sets the server clock and
 * gives the role experience; the tests then drive CHero and read the result from its HeroInfo, the
 * role and the collected tips. The role is shared by the units of a test, so its experience is set
 * again before a check that depends on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "messages/MainRoleMessages.h"
#include "player/CHero.h"
#include "player/CServerTime.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// Skill 401 (quality 2, a knife skill) costs 5 training experience a level;
// skill 402 is a quality-3 sword skill. Quality 2's skill factor 1000 makes
// a breakthrough of 401 take more than a day. Meridian 51 opens when 401
// reaches level 13.
constexpr int32_t kSkill = 401;
constexpr int32_t kSkillSword = 402;

class CHeroSkillLevelTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        test::MakeWindowTable();
        Load<CSkillTable>(SparseTableText(CSkillTable::eSki_Count)
                              .Row({{CSkillTable::eSki_ID, "401"},
                                    {CSkillTable::eSki_Type, "WaiGong"},
                                    {CSkillTable::eSki_ChildType, "DaoFa"},
                                    {CSkillTable::eSki_Quality, "2"},
                                    {CSkillTable::eSki_NeedExp, "5"}})
                              .Row({{CSkillTable::eSki_ID, "402"},
                                    {CSkillTable::eSki_Type, "WaiGong"},
                                    {CSkillTable::eSki_ChildType, "JianFa"},
                                    {CSkillTable::eSki_Quality, "3"}}));
        Load<CQualityTable>(
            SparseTableText(16).Row({{CQualityTable::eQua_Quality, "2"}, {CQualityTable::eQua_SkillMod, "1000"}}));
        Load<CHeroTable>(SparseTableText(48).Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "Lan"}}));
        // The zeros ask for no earlier meridian, hero level or time, so the skill condition 401*13
        // alone decides when 51 opens.
        Load<CHero_JingMaiTable>(SparseTableText(13).Row({{CHero_JingMaiTable::eHer_ID, "51"},
                                                          {CHero_JingMaiTable::eHer_Name, "Ren"},
                                                          {CHero_JingMaiTable::eHer_PreID, "0"},
                                                          {CHero_JingMaiTable::eHer_XueWeiPos, "1"},
                                                          {CHero_JingMaiTable::eHer_NeedLevel, "0"},
                                                          {CHero_JingMaiTable::eHer_NeedTime, "0"},
                                                          {CHero_JingMaiTable::eHer_ActiveOfSkill, "401*13"}}));
        // 834 is the tip for the hero-level cap. 388 is the tip for an opened meridian, filled
        // with the owner's name and then the meridian's.
        Load<CStringTable>(
            SparseTableText(4).Row({{0, "834"}, {2, "capped"}}).Row({{0, "388"}, {2, "{0} opened {1}"}}));
        // The timer test works out its start times from Now(), so the server clock must be set
        // before it runs.
        GameDateTime now;
        ASSERT_TRUE(GameDateTime::FromParts(2026, 3, 4, 10, 0, 0, now));
        CServerTime::Instance().SetServerTime_Local(now);
        role->SetLiLian(100, EScriptKeyWord::SKW_SET);
        hero.ID(12);
    }

    template <class T>
    static void Load(const SparseTableText& text) {
        // A failed ASSERT here leaves Load but not its caller, so SetUp would go on without this
        // table.
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    static int64_t Now() { return CServerTime::Instance().GetNowTime(false); }

    CHero hero;
};

TEST_F(CHeroSkillLevelTest, ATenthLevelWaitsForItsBreakthroughOthersLevelUpForTheirCost) {
    struct Case {
        int32_t level;
        int32_t after;
        int64_t lilian;
    };
    // Levels 10, 20 and 30 neither rise nor cost anything; 11 becomes 12 and leaves 100 - 5 = 95.
    for (const Case c : {Case{10, 10, 100}, Case{20, 20, 100}, Case{30, 30, 100}, Case{11, 12, 95}}) {
        role->SetLiLian(100, EScriptKeyWord::SKW_SET);
        CHero unit;
        unit.AddSkill(kSkill, c.level, 200);
        unit.SkillLevelUp(kSkill);
        EXPECT_EQ(unit.GetSkillLevel(kSkill), c.after) << c.level;
        EXPECT_EQ(role->GetLiLianExp(), c.lilian) << c.level;
    }

    CHero poor;
    poor.AddSkill(kSkill, 11, 200);
    role->SetLiLian(4, EScriptKeyWord::SKW_SET);
    EXPECT_FALSE(poor.IsCanLevelUpSkill(kSkill, false, false)) << "4 of 5";
    CHero capped;
    // The last argument is the maximum level. The skill is already there, so 100 experience does
    // not help.
    capped.AddSkill(kSkill, 11, 11);
    role->SetLiLian(100, EScriptKeyWord::SKW_SET);
    EXPECT_FALSE(capped.IsCanLevelUpSkill(kSkill, false, false)) << "at its maximum level";
}

TEST_F(CHeroSkillLevelTest, TheHeroLevelCapsTheSkillLevelWithATip) {
    // The unit is still level 1, so this row caps its skills at 12.
    Load<CExp_HeroTable>(
        SparseTableText(5).Row({{CExp_HeroTable::eExp_Level, "1"}, {CExp_HeroTable::eExp_MaxSkillLv, "12"}}));
    hero.AddSkill(kSkill, 12, 200);
    EXPECT_TRUE(hero.IsCanLevelUpSkill(kSkill, true, false)) << "the cap not asked for";
    EXPECT_FALSE(hero.IsCanLevelUpSkill(kSkill, true, true));
    EXPECT_EQ(MessageTipsLogic::Tips(), (std::vector<std::string>{"capped"}));
}

TEST_F(CHeroSkillLevelTest, ReachingAMeridiansSkillLevelOpensItWithATip) {
    role->SetName("Wu");
    hero.AddSkill(kSkill, 12, 200);
    // The rise from 12 to 13 meets the meridian's condition. The name in the tip comes from hero
    // row 12, set through ID in SetUp.
    hero.SkillLevelUp(kSkill);
    ASSERT_EQ(hero.GetSkillLevel(kSkill), 13);
    EXPECT_NE(hero.GetHeroInfo().GetJingMaiByID(51), nullptr);
    EXPECT_EQ(MessageTipsLogic::Tips(), (std::vector<std::string>{"Lan opened Ren"}));
    hero.IsMainHero(true);
    // Meridian 51 is removed so that it can open a second time, now by a direct call with the
    // level.
    hero.GetHeroInfo().m_lstJingMai.clear();
    hero.ActiveJingMai_Skill(kSkill, 13);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "Wu opened Ren") << "the main hero takes the role's name";
}

TEST_F(CHeroSkillLevelTest, TheBreakthroughTimerCountsDownOnTheServerClock) {
    hero.AddSkill(kSkill, 10, 200);
    hero.GetHeroInfo().m_nTuPoSkillID = kSkill;
    const int32_t tuPo = hero.GetTuPoTime();
    // With a shorter breakthrough the start computed below would lie after now, and the timer
    // would restart instead of counting down.
    ASSERT_GT(tuPo, 93784);
    HeroInfo& info = hero.GetHeroInfo();
    std::string text;

    // 1 day, 2 hours, 3 minutes and 4 seconds left.
    info.m_lTuPoTime = Now() - (tuPo - 93784);
    // 93784 = 86400 + 7200 + 180 + 4 seconds. Days are folded into the hours, 24 + 2 = 26.
    EXPECT_FALSE(hero.CheckTime_TuPo(text));
    EXPECT_EQ(text, "26:03:04");

    // Exactly the full time has passed, so 0 seconds are left: already finished, but still with a
    // text.
    info.m_lTuPoTime = Now() - tuPo;
    EXPECT_TRUE(hero.CheckTime_TuPo(text));
    EXPECT_EQ(text, "00:00:00") << "ends exactly now";

    // One second later the text is emptied, so the zeros from the previous call do not remain.
    info.m_lTuPoTime = Now() - tuPo - 1;
    EXPECT_TRUE(hero.CheckTime_TuPo(text));
    EXPECT_EQ(text, "") << "ended earlier";

    // The whole breakthrough is left again, so the length of the hh:mm:ss text is checked rather
    // than its digits.
    info.m_lTuPoTime = Now() + 600;
    EXPECT_FALSE(hero.CheckTime_TuPo(text));
    EXPECT_EQ(info.m_lTuPoTime, Now()) << "a start after now restarts now and is saved";
    EXPECT_EQ(text.size(), 8u);

    // A start time of 0 means that no timer is running: not finished, and dashes for the text.
    info.m_lTuPoTime = 0;
    EXPECT_FALSE(hero.CheckTime_TuPo(text));
    EXPECT_EQ(text, "--:--:--");

    info.m_nTuPoSkillID = kSkillSword;
    EXPECT_EQ(hero.GetTuPoTime(), 0) << "the breakthrough skill is not learned";
}

TEST_F(CHeroSkillLevelTest, AFinishedBreakthroughRaisesTheLevelAndTheCultivation) {
    hero.AddSkill(kSkillSword, 20, 200);
    hero.GetHeroInfo().SetXiuWei(eSkill_ChildType::eChildType_JianFa, 10);
    hero.GetHeroInfo().m_nTuPoSkillID = kSkillSword;
    // Cleared first, so that finding it true afterwards shows that the breakthrough asked for a UI
    // update.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    // No start time is set, so this runs the level rise apart from CheckTime_TuPo. Level 21 is big
    // level 3, and the cultivation becomes 10 + 3 x 3 = 19.
    hero.ReqTuPoSkill();
    EXPECT_EQ(hero.GetSkillLevel(kSkillSword), 21);
    EXPECT_EQ(hero.GetHeroInfo().GetXiuWeiValue(eSkill_ChildType::eChildType_JianFa), 19) << "quality 3 x big level 3";
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);

    // The gain follows the level passed in, not the skill's own level 21: 19 + 3 x 1 = 22.
    hero.SetXiuWei(kSkillSword, 5);
    EXPECT_EQ(hero.GetHeroInfo().GetXiuWeiValue(eSkill_ChildType::eChildType_JianFa), 22) << "levels up to 10 count 1";
    hero.GetHeroInfo().SetXiuWei(eSkill_ChildType::eChildType_JianFa, 99995);
    // 99995 + 3 x 3 = 100004, which is cut to the limit of 99999.
    hero.SetXiuWei(kSkillSword, 21);
    EXPECT_EQ(hero.GetHeroInfo().GetXiuWeiValue(eSkill_ChildType::eChildType_JianFa), 99999) << "capped";
    // Setting a cultivation kind directly keeps the same limit.
    hero.SetSkillXiuWei(eSkill_ChildType::eChildType_BoJi, 200000);
    EXPECT_EQ(hero.GetHeroInfo().GetXiuWeiValue(eSkill_ChildType::eChildType_BoJi), 99999);
}

}  // namespace
}  // namespace tolvane::test
