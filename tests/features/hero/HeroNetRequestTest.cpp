/*
 * Sends the hero requests through the network class and compares the code and JSON text that go
 * out, the lock left behind and the operation type recorded. AllRequests lists the calls with what
 * each should produce, and one test runs the list twice per entry, first with the lock free and
 * then with it held. The other tests cover what a single pass can't show: repeated taps and the
 * lock's time-out, lists of fixed length, and requests refused for missing materials.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "HeroTestKit.h"

namespace tolvane::test {
namespace {

class HeroNetRequestTest : public HeroFixture {};

// How a request meets the common lock: whether a held lock stops it, and
// whether it leaves the lock held once it went out.
enum class Lock { Guarded, GuardedNoTake, Free, TakesAlways };

// One call with its expected outcome. The name is the message code, with a note where one code has
// two variants, and serves to label a failure.
struct RequestCase {
    const char* name;
    // Returns whether the request went out, so false means that it was stopped.
    std::function<bool()> send;
    SentWire wire;
    Lock lock;
    eOpeHeroType type;  // recorded by a typed request; eOpe_Max for the others
};

// The lambdas copy the lists they use, since they run after this function has returned and its
// locals are gone.
std::vector<RequestCase> AllRequests() {
    const std::array<int32_t, 8> points{0, 1, 0, 2, 0, 0, 0, 3};
    // Two ids are fewer than the fixed lists hold, so the zeros that fill them show: 221 sends
    // four entries, 222 and 306 send ten. Requests 21 and 328 send just the two.
    const std::vector<int64_t> mats{501, 502};
    // Single values are written in quotes, and so are the entries of 64-bit id lists, while 32-bit
    // lists such as the points of 22 have bare numbers. A flag goes out as "0" or "1". The
    // timed-out forms of 25 and 98 are stopped by a held lock but do not take a free one. Code 27
    // records a different type for setting and for cancelling, and 98 records the same type as 25.
    return {
        {"17",
         [] { return HeroNet::Instance().ReqDeleteHero(8); },
         {17, R"({"1HD":"8"})"},
         Lock::Guarded,
         eOpe_DeleteHero},
        {"21",
         [mats] { return HeroNet::Instance().ReqHeroUpgrade(8, mats); },
         {21, R"({"1HD":"8","2DD":["501","502"]})"},
         Lock::Guarded,
         eOpe_UpgradeHero},
        {"22",
         [points] { return HeroNet::Instance().ReqAddHeroPoint(8, points); },
         {22, R"({"1HD":"8","2BR":[0,1,0,2,0,0,0,3]})"},
         Lock::Guarded,
         eOpe_AddHeroPoint},
        {"23",
         [] { return HeroNet::Instance().ReqResetHeroPoint(8); },
         {23, R"({"1HD":"8"})"},
         Lock::Guarded,
         eOpe_ResetHeroPoint},
        {"24",
         [] { return HeroNet::Instance().ReqTrySetCurXueWei(8, 101, 1); },
         {24, R"({"1HD":"8","2XD":"101","3JD":"1"})"},
         Lock::Guarded,
         eOpe_SetCurXueWei},
        {"25",
         [] { return HeroNet::Instance().ReqTryAddCurXueWei(8, false); },
         {25, R"({"1HD":"8","2TT":"0"})"},
         Lock::Guarded,
         eOpe_TryAddXueWei},
        {"25 timed out",
         [] { return HeroNet::Instance().ReqTryAddCurXueWei(8, true); },
         {25, R"({"1HD":"8","2TT":"1"})"},
         Lock::GuardedNoTake,
         eOpe_TryAddXueWei},
        {"26",
         [] { return HeroNet::Instance().ReqLevelUpSkill(8, 9000000001); },
         {26, R"({"1HD":"8","2SD":"9000000001"})"},
         Lock::Guarded,
         eOpe_LevelUpSkill},
        {"27",
         [] { return HeroNet::Instance().ReqSetHeroCurSkill(8, 10004, false); },
         {27, R"({"1HD":"8","2SD":"10004","3CL":"0"})"},
         Lock::Guarded,
         eOpe_SetHeroCurSkill},
        {"27 cancel",
         [] { return HeroNet::Instance().ReqSetHeroCurSkill(8, 10004, true); },
         {27, R"({"1HD":"8","2SD":"10004","3CL":"1"})"},
         Lock::Guarded,
         eOpe_CancelHeroCurSkill},
        {"39",
         [] { return HeroNet::Instance().ReqChangeHeroState(8, eHS_Fight); },
         {39, R"({"1OD":"8","2HE":"1"})"},
         Lock::Guarded,
         eOpe_Max},
        {"91",
         [] { return HeroNet::Instance().ReqTuPoSkill(8, 10004); },
         {91, R"({"1HD":"8","2SD":"10004"})"},
         Lock::Guarded,
         eOpe_TuPo},
        {"92",
         [] { return HeroNet::Instance().ReqTuPoSkillOver(8, 10004); },
         {92, R"({"1HD":"8","2SD":"10004"})"},
         Lock::Free,
         eOpe_Max},
        {"95",
         [] { return HeroNet::Instance().ReqAddGrowUp(8, 2, 3001, true); },
         {95, R"({"1HD":"8","2TE":"2","3ID":"3001","4GW":"1"})"},
         Lock::Guarded,
         eOpe_AddGrowPoint},
        {"96",
         [] {
             // Two ids go out as five numbers, the rest filled with zeros.
             return HeroNet::Instance().ReqResetGenius(8, {11, 12});
         },
         {96, R"({"1HD":"8","2LD":[11,12,0,0,0]})"},
         Lock::Guarded,
         eOpe_ResetGenius},
        {"97",
         [] { return HeroNet::Instance().ReqCover(8, 2); },
         {97, R"({"1HD":"8","2JD":"2"})"},
         Lock::Guarded,
         eOpe_Cover},
        {"98",
         [] { return HeroNet::Instance().ReqCoverEnd(8, 2, false); },
         {98, R"({"1HD":"8","2JD":"2","3TT":"0"})"},
         Lock::Guarded,
         eOpe_TryAddXueWei},
        {"98 timed out",
         [] { return HeroNet::Instance().ReqCoverEnd(8, 2, true); },
         {98, R"({"1HD":"8","2JD":"2","3TT":"1"})"},
         Lock::GuardedNoTake,
         eOpe_TryAddXueWei},
        {"119",
         [] { return HeroNet::Instance().ReqLearnJingMai(8, 5001); },
         {119, R"({"1HD":"8","2ID":"5001"})"},
         Lock::Free,
         eOpe_Max},
        {"123",
         [] { return HeroNet::Instance().ReqHeroTuPoSpeed(8, 10004, 77); },
         {123, R"({"1HD":"8","2SD":"10004","3ID":"77"})"},
         Lock::Free,
         eOpe_Max},
        {"65",
         [] {
             // This request takes no arguments: it reads the materials and the hero's id from the
             // shared HeroData, so both are set right before each send.
             HeroData::GetInstance().m_lstCustomSkillMat = {31, 32, 33};
             HeroData::GetInstance().m_lSelOnlyID = 8;
             return HeroNet::Instance().ReqStartCustomSkill();
         },
         {65, R"({"1MD":["31","32","33"],"2HD":"8"})"},
         Lock::TakesAlways,
         eOpe_Max},
        {"221",
         [mats] { return HeroNet::Instance().ReqSkillLvUpStar(8, 10004, mats); },
         {221, R"({"1HD":"8","2SD":"10004","3ST":["501","502","0","0"]})"},
         Lock::Free,
         eOpe_Max},
        {"222",
         [mats] { return HeroNet::Instance().ReqSkillQualityLvUp(mats, ePageType_Trick); },
         {222, R"({"1ST":["501","502","0","0","0","0","0","0","0","0"],"2RE":"3"})"},
         Lock::TakesAlways,
         eOpe_Max},
        {"306",
         [mats] { return HeroNet::Instance().ReqEventSpeItemMake(40, mats); },
         {306, R"({"1MD":"40","2ID":["501","502","0","0","0","0","0","0","0","0"]})"},
         Lock::Guarded,
         eOpe_Max},
        {"326", [] { return HeroNet::Instance().ReqHeroLock(8); }, {326, R"({"1HD":"8"})"}, Lock::Free, eOpe_Max},
        {"327",
         [] { return HeroNet::Instance().ReqResetFetter(8); },
         {327, R"({"1HD":"8"})"},
         Lock::Guarded,
         eOpe_ResetFetter},
        {"328",
         [mats] { return HeroNet::Instance().ReqLvUpState(8, mats); },
         {328, R"({"1OD":"8","2MD":["501","502"]})"},
         Lock::Free,
         eOpe_Max},
        {"329",
         [] { return HeroNet::Instance().ReqEquipTrick(8, 10004, 3, 60); },
         {329, R"({"1HD":"8","2SD":"10004","3IX":"3","4TD":"60"})"},
         Lock::Guarded,
         eOpe_Max},
        {"330",
         [] { return HeroNet::Instance().ReqDelTrick(8, 10004, 3, 60, 61); },
         {330, R"({"1HD":"8","2SD":"10004","3IX":"3","4TD":"60","5ND":"61"})"},
         Lock::Guarded,
         eOpe_Max},
        {"331",
         [] {
             // The trick list keeps its own length, [70,71], with no zeros added.
             const std::vector<int32_t> tricks{70, 71};
             return HeroNet::Instance().ReqLevelUpTrick(8, 10004, 3, 60, tricks);
         },
         {331, R"({"1HD":"8","2SD":"10004","3IX":"3","4TD":"60","5MD":[70,71]})"},
         Lock::Guarded,
         eOpe_Max},
        {"339",
         [] { return HeroNet::Instance().ReqTenConHero(eTenConHeroType_Ten); },
         {339, R"({"1TE":"2"})"},
         Lock::Free,
         eOpe_Max},
        {"346",
         [] { return HeroNet::Instance().ReqLockGenius(8, 12); },
         {346, R"({"1HD":"8","2GD":"12"})"},
         Lock::Free,
         eOpe_Max},
        {"349",
         [] { return HeroNet::Instance().ReqEquipFate(8, 2, 900); },
         {349, R"({"1HD":"8","2IX":"2","3FD":"900"})"},
         Lock::Free,
         eOpe_Max},
        {"350",
         [] { return HeroNet::Instance().ReqRemoveFate(8, 2); },
         {350, R"({"1HD":"8","2IX":"2"})"},
         Lock::Free,
         eOpe_Max},
        {"351",
         [] {
             // These ids are sent as given, in quotes and without filling.
             return HeroNet::Instance().ReqHeroFateLevelUp(8, 2, {901, 902});
         },
         {351, R"({"1HD":"8","2IX":"2","3DE":["901","902"]})"},
         Lock::Free,
         eOpe_Max},
        {"352",
         [] { return HeroNet::Instance().ReqTenConFate(eTenConHeroType_One); },
         {352, R"({"1TE":"1"})"},
         Lock::Free,
         eOpe_Max},
    };
}

TEST_F(HeroNetRequestTest, EveryRequestSendsItsCodeAndFieldsAndMeetsTheLockItsWay) {
    for (const RequestCase& c : AllRequests()) {
        SCOPED_TRACE(c.name);
        // With the lock free.
        ClearSent();
        // The case before leaves the lock held, which would stop a guarded request, so each case
        // starts by freeing it.
        LogicCommonNet::IsLock(false);
        // Reset as well, so that a request that records no type is seen to leave eOpe_Max in place
        // instead of showing the type of an earlier case.
        Net().CurOpeType(eOpe_Max);
        EXPECT_TRUE(c.send());
        // Compares the whole list, so a second message would fail as surely as a wrong field.
        EXPECT_EQ(Wires(), std::vector<SentWire>{c.wire});
        // Two of the four ways end with the lock held; the timed-out forms and the free requests
        // leave it open.
        EXPECT_EQ(Locked(), c.lock == Lock::Guarded || c.lock == Lock::TakesAlways) << "lock after sending";
        EXPECT_EQ(Net().CurOpeType(), c.type);

        // With another request holding the lock.
        ClearSent();
        LogicCommonNet::IsLock(true);
        // A held lock is ignored by these two ways and stops the other two. The return value and
        // the number of messages must both agree with that.
        const bool bGoes = c.lock == Lock::Free || c.lock == Lock::TakesAlways;
        EXPECT_EQ(c.send(), bGoes);
        EXPECT_EQ(Wires().size(), bGoes ? 1u : 0u) << "sent while the lock is held";
        // Holds for stopped and sent requests alike: no request may release a lock that another
        // one took.
        EXPECT_TRUE(Locked()) << "the held lock stays held";
    }
}

TEST_F(HeroNetRequestTest, TwoQuickTapsSendOneMessageUntilTheAnswerOrTheTimeOut) {
    // Takes the lock, which is what stops the same call on the next line.
    EXPECT_TRUE(Net().ReqLevelUpSkill(8, 10004));
    EXPECT_FALSE(Net().ReqLevelUpSkill(8, 10004));
    EXPECT_EQ(Wires().size(), 1u);
    EXPECT_TRUE(Net().ReqEquipFate(8, 1, 900)) << "a free request still goes out";
    EXPECT_EQ(Wires().size(), 2u);

    // No answer: the lock clears itself after 2 seconds of frames.
    for (int i = 0; i < 3; ++i) LogicCommonNet::Instance().Update(0.0f, 0.5f);
    // Three frames of 0.5 s make 1.5 s, short of the limit. Time is counted from the second
    // argument, as the first is 0 throughout.
    EXPECT_TRUE(Locked()) << "1.5 s";
    // A stopped try does not restart the wait: the next half second still brings the lock to its
    // limit.
    EXPECT_FALSE(Net().ReqLevelUpSkill(8, 10004));
    // The fourth frame makes exactly 2.0 s, so reaching the limit is enough to clear the lock.
    LogicCommonNet::Instance().Update(0.0f, 0.5f);
    EXPECT_FALSE(Locked()) << "2.0 s";
    EXPECT_TRUE(Net().ReqLevelUpSkill(8, 10004));
    // The three messages are the first tap, the free request and this last tap; the two stopped
    // taps added none.
    EXPECT_EQ(Wires().size(), 3u);
}

TEST_F(HeroNetRequestTest, FixedLengthMaterialListsAreCutOrFilledWithZeros) {
    // Two more than the four places of request 221, so 5 and 6 are dropped.
    const std::vector<int64_t> six{1, 2, 3, 4, 5, 6};
    const std::vector<int64_t> one{7};
    const std::vector<int64_t> three{1, 2, 3};
    // Both calls go out one after the other because 221 neither checks the lock nor takes it.
    Net().ReqSkillLvUpStar(8, 10004, six);
    Net().ReqSkillLvUpStar(8, 10004, one);
    // Held before the third request, to show that 222 goes out all the same and that the lock is
    // still held at the end.
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(Net().ReqSkillQualityLvUp(three, ePageType_Skill)) << "sent while another request holds the lock";
    // Messages are kept in sending order: one list cut to four, one filled up to four and one
    // filled up to ten.
    EXPECT_EQ(Wires(), (std::vector<SentWire>{
                           {221, R"({"1HD":"8","2SD":"10004","3ST":["1","2","3","4"]})"},
                           {221, R"({"1HD":"8","2SD":"10004","3ST":["7","0","0","0"]})"},
                           {222, R"({"1ST":["1","2","3","0","0","0","0","0","0","0"],"2RE":"1"})"},
                       }));
    EXPECT_TRUE(Locked());
}

TEST_F(HeroNetRequestTest, RequestsWithMissingMaterialsSendNothingAndLeaveTheLock) {
    const std::vector<int64_t> none;
    // Proper materials, so that the item id 0 is the reason left for refusing the item make.
    const std::vector<int64_t> two{5, 6};
    struct Case {
        const char* what;
        std::function<bool()> send;
    };
    const std::vector<Case> cases = {
        {"custom skill with an empty middle slot",
         [] {
             // Three entries with a 0 in the middle: the count is right, so the refusal has to
             // come from looking at each slot.
             HeroData::GetInstance().m_lstCustomSkillMat = {5, 0, 7};
             return HeroNet::Instance().ReqStartCustomSkill();
         }},
        {"custom skill with two materials",
         [] {
             // Both entries are filled here, so this time the count itself is what falls short.
             HeroData::GetInstance().m_lstCustomSkillMat = {5, 6};
             return HeroNet::Instance().ReqStartCustomSkill();
         }},
        {"item make without an item", [two] { return HeroNet::Instance().ReqEventSpeItemMake(0, two); }},
        {"item make without materials", [none] { return HeroNet::Instance().ReqEventSpeItemMake(40, none); }},
        {"state rise without materials", [none] { return HeroNet::Instance().ReqLvUpState(8, none); }},
    };
    // With the lock free, a refused request must not take it; with it held, it must not release
    // it. Custom skill and state rise ignore a held lock, so their refusal comes from the
    // materials in both rounds.
    for (const bool bLocked : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (bLocked ? ", lock held" : ", lock free"));
            ClearSent();
            LogicCommonNet::IsLock(bLocked);
            EXPECT_FALSE(c.send());
            EXPECT_TRUE(Wires().empty());
            // Compares with the value set before the call, so one check serves both rounds.
            EXPECT_EQ(Locked(), bLocked);
        }
    }
}

}  // namespace
}  // namespace tolvane::test
