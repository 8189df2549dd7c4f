/*
 * Plays the server's side and the player's finger for tests of the two puzzle windows. Messages
 * are built in the helpers and given straight to VerifyBoxNet, so a challenge, a look answer or a
 * verdict takes effect without a connection. The finger is shared state: the tests set it, and the
 * camera's raycast callback reads it on every cast. SetUp has to come first, because it registers
 * the messages, starts the UI and sets the clock that Now reads.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/VerifyBoxLogic.h"
#include "account/VerifyBoxNet.h"
#include "account/VerifySoundBoxLogic.h"
#include "messages/AccountMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgr.h"
#include "platform/Time.h"
#include "platform/UIPointerCamera.h"
#include "player/CServerTime.h"
#include "testsupport/game/GameWorldFixture.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {

// The account windows with both puzzle windows, a running server clock, the
// UI camera with the finger over whatever cell the test names, and helpers
// that hand the hub server messages and read back the queued requests.
class VerifyTest : public AccountTest, public WorldQueries {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        StartUI();
        CServerTime::Instance().SetServerTime("Sun Mar 01 12:00:00 2026");
        ASSERT_TRUE(CServerTime::Instance().IsInitedTime());
        platform::UIPointerCamera& camera = platform::UIPointerCamera::Get();
        camera.exists = true;
        // The position and distance asked for are ignored. The answer rests on m_finger alone: one
        // hit while its cell is alive, otherwise an empty list.
        camera.raycast = [this](platform::Vector2, float) {
            std::vector<std::shared_ptr<platform::GameObject>> hits;
            if (auto cell = m_finger.lock()) hits.push_back(cell);
            return hits;
        };
    }

    static VerifyBoxLogic& Box() { return *Window<VerifyBoxLogic>(); }
    static VerifySoundBoxLogic& Sound() { return *Window<VerifySoundBoxLogic>(); }
    static int64_t Now() { return CServerTime::Instance().GetNowTime(); }

    // A failed assertion here leaves only this helper, not the test that called it, so the test
    // goes on and reports its own failures too.
    static void Hand(MsgBase& msg, int16_t code) {
        msg.m_sMsgHead.SetMsgType(code);
        ASSERT_TRUE(VerifyBoxNet::GetInstance().ProcessMsg(&msg));
    }
    // A path challenge: side n, the path, passes, step milliseconds, deadline.
    static void Challenge(int32_t nRows, std::vector<int32_t> path, int32_t nPlayCnt = 2, int32_t nBlinkTime = 150,
                          int64_t lEnd = 0, bool bShowBtn = true) {
        Msg_S_C_ShowVCode msg;
        msg.szTitle = "找出路径";
        msg.szText = "按顺序描出";
        msg.nPlayCnt = nPlayCnt;
        msg.nBlinkTime = nBlinkTime;
        // sData has no value until emplace, and the writes through -> below need one.
        msg.sData.emplace();
        msg.sData->nRows = nRows;
        msg.sData->vResult = std::move(path);
        msg.bShowBtn = bShowBtn;
        msg.n64EndTime = lEnd;
        Hand(msg, 1403);
    }
    static void LookTips(bool bCanLook, int64_t lEnd, int32_t nType = 0, bool bShowButton = true) {
        Msg_S_C_Ack_VCode_LookTips msg;
        msg.bCanLook = bCanLook;
        msg.bShowButton = bShowButton;
        msg.n64EndTime = lEnd;
        msg.nType = nType;
        Hand(msg, 1406);
    }
    static void Verdict(bool bSucc) {
        Msg_S_C_Ack_VCodeResult msg;
        msg.bSucc = bSucc;
        Hand(msg, 1404);
    }

    // One frame of the client's.
    void Frame(float fDelta) { driver.Frame(fDelta); }
    // The finger lies over cell i (none for -1).
    void FingerOver(int32_t i) {
        // Any index outside the cells lifts the finger, not just -1: with 9 cells, 9 does so as
        // well.
        const auto cells = Box().Cells();
        if (i < 0 || i >= static_cast<int32_t>(cells.size())) {
            m_finger.reset();
            return;
        }
        // Only a weak reference is kept, so the test does not hold a cell alive; once the window
        // drops the cell, the ray meets nothing.
        m_finger = cells[static_cast<size_t>(i)]->gameObject().shared_from_this();
    }
    // The finger moves before the press, so a raycast made while the press is handled already
    // meets this cell. Unlike FingerOver, this needs an index within the cells.
    void PressOn(int32_t i) {
        FingerOver(i);
        Box().VerifyBoxItemCtrlOnBtnPress(Box().Cells()[static_cast<size_t>(i)]->gameObject(), true);
    }
    std::weak_ptr<platform::GameObject> m_finger;
};

}  // namespace tolvane::test
