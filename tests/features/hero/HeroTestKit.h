#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "core/DataBlockFactoryManager.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroNet.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "net/MsgJason.h"
#include "net/MsgMgrInstance.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/catalogue/MessageHarness.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/RosterKit.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "ui/UiDriver.h"
#include "world/Window.h"

namespace tolvane::test {

// A request as the server reads it: its code and its body.
struct SentWire {
    int32_t code = 0;
    std::string body;
    bool operator==(const SentWire&) const = default;
    friend void PrintTo(const SentWire& w, std::ostream* os) { *os << w.code << " " << w.body; }
};

// The hero windows' world: the receive path with the hero answers routed to
// the hero hub, every table registered, a main role with its character data
// and the roster it owns. Requests are read back as the server would get
// them from the send queue.
class HeroFixture : public ProcessStateTest, public WorldQueries, public RosterKit {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        harness = std::make_unique<MessageHarness>();
        harness->inspect = [](MsgBase& m) { HeroNet::Instance().ProcessMsg(&m); };
        AllTableDefines::RegisteAllTables();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        role = HoldMainRole(7);
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        harness.reset();
        ProcessStateTest::TearDown();
    }

    static std::vector<SentWire> Wires() {
        std::vector<SentWire> wires;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg) {
            auto* json = dynamic_cast<MsgJason*>(msg.get());
            if (!json) continue;
            json->WriteMsg();
            wires.push_back({json->m_sMsgHead.m_stMsgType, json->m_szJason});
        }
        return wires;
    }
    static void ClearSent() { MsgMgrInstance::GetInstance().m_lstMsg.clear(); }
    static bool Locked() { return LogicCommonNet::IsLock(); }
    static HeroNet& Net() { return HeroNet::Instance(); }
    static HeroData& Data() { return HeroData::GetInstance(); }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
    static bool& Refresh() { return UIUpdate::Instance().m_bNeedUpdateUI; }

    // The window table over the declared UI template, as the launch makes
    // it, for the answers that reach windows.
    void StartWindows() {
        RegisterGameWindows();
        driver.StartUI();
    }
    template <class W>
    static W& Win() {
        W* window = Window<W>();
        if (!window) throw std::runtime_error("no window");
        return *window;
    }

    // One answer through the whole receive path.
    MessageHarness::Arrival Answer(int32_t code, std::string_view body) { return harness->Receive(code, body); }

    std::unique_ptr<MessageHarness> harness;
    UiDriver driver;
    std::shared_ptr<CMainRole> role;
};

}  // namespace tolvane::test
