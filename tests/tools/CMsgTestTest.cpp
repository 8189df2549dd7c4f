/*
 * Drives the CMsgTest walk and its advert-data request, then reads what they left in the queues of
 * MsgMgrInstance. The walk puts its requests in m_lstMsg, except the step-log message, which goes
 * to m_lstCheckMsg. The fixture's helpers turn those queues into codes, typed requests and JSON
 * bodies, and a body equal to that of a fresh message from the factory means the walk filled
 * nothing in. The queues are shared by the whole process, so the set-up must reset them and
 * register the messages before a test starts.
 */
#include "tools/CMsgTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonDefine.h"
#include "messages/BattleRequests.h"
#include "messages/BinaryMessages.h"
#include "messages/HeroRequests.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "messages/QuestRequests.h"
#include "net/MsgJason.h"
#include "net/MsgMgr.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkUtility.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

// The codes the walk sends on the game channel, ascending.
std::vector<int32_t> GameChannelCodes() {
    // The four groups add up to the 98 codes that the walk test counts: 6 here, 55 from 15 to 70
    // without the step-log code, 6 from 76 to 81, and 31 from 88 to 118. The order matters,
    // because the tests compare whole vectors.
    std::vector<int32_t> codes = {2, 3, 5, 7, 8, 9};
    for (int32_t code = 15; code <= 70; ++code)
        if (code != CMsgTest::kStepsCode) codes.push_back(code);
    for (int32_t code = 76; code <= 81; ++code) codes.push_back(code);
    for (int32_t code = 88; code <= 118; ++code) codes.push_back(code);
    return codes;
}

class CMsgTestTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        MsgMgrInstance::s_strAutoServerIP = "127.0.0.1";
    }
    // The settings changed by these tests are put back before the base class takes down its own
    // state.
    void TearDown() override {
        MsgMgrInstance::ResetAutoServer();
        CommonDefine::ResetToDefaults();
        ProcessStateTest::TearDown();
    }

    static MsgMgrInstance& Queues() { return MsgMgrInstance::GetInstance(); }

    static std::vector<int32_t> QueuedCodes() {
        std::vector<int32_t> codes;
        for (const auto& msg : Queues().m_lstMsg) codes.push_back(msg->m_sMsgHead.m_stMsgType);
        return codes;
    }

    // The queued request of class T on the game channel; null when none.
    template <class T>
    static std::shared_ptr<T> Queued() {
        // The first match in queue order wins. The returned pointer shares ownership, so the
        // request outlives a later clear of the queue.
        for (const auto& msg : Queues().m_lstMsg)
            if (auto typed = std::dynamic_pointer_cast<T>(msg)) return typed;
        return nullptr;
    }

    // The body a JSON request sends.
    static std::string Body(MsgBase& msg) {
        // m_szJason is read only after WriteMsg has run. A message that is not JSON gives a fixed
        // text, so comparing two of those tells only that both are not JSON.
        auto* json = dynamic_cast<MsgJason*>(&msg);
        if (!json) return "(binary)";
        json->WriteMsg();
        return json->m_szJason;
    }
    // The body the factory's fresh message of the code sends.
    static std::string DefaultBody(int32_t code) {
        // The text for an unknown code differs from every result of Body for a real message, so a
        // code the factory cannot make fails the comparison instead of crashing on null.
        auto fresh = NetworkBuffer::GetMsg(code, "", true);
        return fresh ? Body(*fresh) : "(none)";
    }
};

TEST_F(CMsgTestTest, AWalkWithoutTestValuesQueuesEveryMemberWithDefaultFields) {
    CMsgTest::Instance().MsgTest(false);

    // 98 requests on the game channel, none of codes 0, 1, 4, 6, 10-14,
    // 71-75, 82-87 or 119-403, and code 63 as the step-log message on the
    // auxiliary channel.
    EXPECT_EQ(QueuedCodes(), GameChannelCodes());
    EXPECT_EQ(QueuedCodes().size(), 98u);
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(Queues().m_lstCheckMsg.size(), 1u);
    auto steps = std::dynamic_pointer_cast<Msg_C_S_ComCore_StepsEx1>(Queues().m_lstCheckMsg.front());
    ASSERT_NE(steps, nullptr);
    // The head carries the message's own type, 1632, and not the walk's code for this step.
    EXPECT_EQ(steps->m_sMsgHead.m_stMsgType, 1632);
    EXPECT_EQ(steps->szSteps, "");
    EXPECT_EQ(steps->szRand, "");

    for (const auto& msg : Queues().m_lstMsg) {
        const int32_t code = msg->m_sMsgHead.m_stMsgType;
        EXPECT_EQ(Body(*msg), DefaultBody(code)) << "code " << code;
    }
}

TEST_F(CMsgTestTest, TestValuesAreTheFixedOnesAndTheArenaRequestsKeepTheirDefaults) {
    CMsgTest::Instance().MsgTest(true);
    EXPECT_EQ(QueuedCodes(), GameChannelCodes());

    auto check = Queued<Msg_C_S_ReqCheckQuest>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->m_nReqType, 1);
    EXPECT_EQ(check->m_nTargetID, 5);
    EXPECT_EQ(check->m_nCount, 1);
    // Exact comparison is fine here, since 1000 has an exact float representation.
    EXPECT_EQ(check->m_fPosX, 1000.0f);
    EXPECT_EQ(check->m_fPosY, 1000.0f);
    EXPECT_TRUE(check->m_bCheckRequire);
    EXPECT_TRUE(check->m_bCheckAchieve);

    auto battle = Queued<Msg_C_S_ReqBattleResult>();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->bStartBoom);
    EXPECT_FALSE(battle->bCityFight);
    EXPECT_EQ(battle->lstMonsterIDs, std::vector<int32_t>{1001});
    EXPECT_EQ(battle->nElementPointID, -1);

    auto upgrade = Queued<Msg_C_S_ReqHeroUpgrade>();
    ASSERT_NE(upgrade, nullptr);
    // This id is above 4294967295, so it survives only where the field keeps 64 bits.
    EXPECT_EQ(upgrade->m_lHeroOnlyID, 28394572345);
    EXPECT_EQ(upgrade->m_lstDelHeroOnlyID.size(), 4u);

    // The members that set nothing, and the arena requests, which the walk
    // always sends without test values.
    for (const auto& msg : Queues().m_lstMsg) {
        const int32_t code = msg->m_sMsgHead.m_stMsgType;
        // Seven codes keep their defaults: 49, 57, 77 to 80, and 90. The neighbours 76 and 81 are
        // outside the range and are not checked here.
        const bool unfilled = code == 49 || code == 57 || (code >= 77 && code <= 80) || code == 90;
        if (unfilled) {
            EXPECT_EQ(Body(*msg), DefaultBody(code)) << "code " << code;
        }
    }
    // A member of a message with fields fills them.
    for (const int32_t code : {2, 52, 113}) {
        // The search goes by code because no type is named for these three. The iterator is
        // compared with end() before it is dereferenced.
        auto it = std::find_if(Queues().m_lstMsg.begin(), Queues().m_lstMsg.end(),
                               [code](const auto& msg) { return msg->m_sMsgHead.m_stMsgType == code; });
        ASSERT_NE(it, Queues().m_lstMsg.end());
        EXPECT_NE(Body(**it), DefaultBody(code)) << "code " << code;
    }
    // The same values on every walk.
    const std::string first = Body(*Queued<Msg_C_S_ReqCheckQuest>());
    // Without this clear, Queued would find the first walk's request again and the comparison
    // would prove nothing about the second walk.
    Queues().m_lstMsg.clear();
    CMsgTest::Instance().MsgTest(true);
    EXPECT_EQ(Body(*Queued<Msg_C_S_ReqCheckQuest>()), first);

    // Two walks have run and only m_lstMsg was cleared between them, so this asks for a list that
    // is not empty, not for exactly one entry.
    ASSERT_FALSE(Queues().m_lstCheckMsg.empty());
    auto steps = std::dynamic_pointer_cast<Msg_C_S_ComCore_StepsEx1>(Queues().m_lstCheckMsg.front());
    ASSERT_NE(steps, nullptr);
    EXPECT_FALSE(steps->szSteps.empty());
    EXPECT_FALSE(steps->szRand.empty());
}

TEST_F(CMsgTestTest, APendingOnePerTypeRequestIsNotQueuedTwice) {
    // Codes 113 and 59 both belong to the walk's list. A second copy of one would make the queue
    // 99 long, and of both 100.
    MsgMgr::InsertMsg(NetworkBuffer::GetMsg(113, "", true), 0, true);
    MsgMgr::InsertMsg(NetworkBuffer::GetMsg(59, "", true), 0, true);
    CMsgTest::Instance().MsgTest(true);
    // The two pending ones stay first; the walk adds the other 96.
    EXPECT_EQ(Queues().m_lstMsg.size(), 98u);
    const auto codes = QueuedCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 113), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 59), 1);
}

TEST_F(CMsgTestTest, TheAdvertDataMessageCarriesTheFileAndTheBundleId) {
    TempFolder folder;
    CMsgTest::s_strAdvertDataFile = folder.File("ads.txt");
    CommonDefine::m_strBundleID = "com.example.tolvane";

    CMsgTest::Instance().TestAsa();  // no file yet: nothing is sent
    EXPECT_TRUE(Queues().m_lstMsg.empty());

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before TestAsa reads it.
    std::ofstream(folder.File("ads.txt"), std::ios::binary) << "ad=1;slot=2";
    CMsgTest::Instance().TestAsa();
    ASSERT_EQ(Queues().m_lstMsg.size(), 1u);
    auto ads = std::dynamic_pointer_cast<Msg_C_S_Send_AdsDataInfo>(Queues().m_lstMsg.front());
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->m_sMsgHead.m_stMsgType, 303);
    EXPECT_EQ(ads->szGameName, "com.example.tolvane");
    EXPECT_EQ(ads->szInfo, "ad=1;slot=2");
}

TEST_F(CMsgTestTest, AnAdvertDataFileThatCannotBeReadWholeSendsNothing) {
    TempFolder folder;
    {
        // The enclosing block closes the stream, so the full size is on disk before the loop
        // starts.
        std::ofstream big(folder.File("big.txt"), std::ios::binary);
        // One byte above the limit is the smallest size that must be refused.
        big << std::string(CMsgTest::kMaxAdvertDataBytes + 1, 'a');
    }
    // The cases are a file that is too large, a folder in place of a file, and a path where
    // nothing exists. The queue is not cleared between them, so it has to stay empty throughout.
    for (const std::string& path : {folder.File("big.txt"), folder.Path().string(), folder.File("missing.txt")}) {
        CMsgTest::s_strAdvertDataFile = path;
        CMsgTest::Instance().TestAsa();
        EXPECT_TRUE(Queues().m_lstMsg.empty()) << path;
    }
}

}  // namespace
}  // namespace tolvane::test
