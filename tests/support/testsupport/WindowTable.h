#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "frame/GameModules.h"
#include "platform/LogSink.h"
#include "ui/AllUIDefines.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane::test {

// The window table as the launch makes it, without the UI template: every
// module's window makers, then the table. Its windows have no roots, so they
// keep what they are told and draw nothing; their complaints about the
// missing roots are not the test's business and reach no log.
inline AllUIDefines& MakeWindowTable() {
    struct Discard final : platform::ILogSink {
        void Write(platform::LogLevel, std::string_view) override {}
    };
    RegisterGameWindows();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const std::shared_ptr<platform::ILogSink> previous = platform::ExchangeLogSink(std::make_shared<Discard>());
    hub.m_pAllUIDefines = std::make_shared<AllUIDefines>();
    platform::SetLogSink(previous);
    return *hub.m_pAllUIDefines;
}

// W's window in the table, making the table first when there is none.
template <class W>
W& TableWindow() {
    if (!GameLogicManager::GetInstance().m_pAllUIDefines) MakeWindowTable();
    W* window = Window<W>();
    EXPECT_NE(window, nullptr);
    return *window;
}

}  // namespace tolvane::test
