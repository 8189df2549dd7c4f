#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/GameData.h"
#include "frame/GameModules.h"
#include "platform/SceneObjects.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "ui/AllUIDefines.h"
#include "ui/GameUIManager.h"
#include "ui/UiDriver.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {

// A clean process with the declared UI template in the scene and the window
// table made from it, as the launch leaves them. Every module's windows are
// registered before the test body, so a test may put its own layout or maker
// in before it starts the UI.
class UiTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        RegisterGameWindows();
    }
    void StartUI() { driver.StartUI(); }

    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }
    static AllUIDefines& Table() { return *Hub().m_pAllUIDefines; }
    static std::shared_ptr<Logic> WindowAt(eAllUIs id) { return Table().GetLogic(id); }
    static GameUIManager& Open() { return GameUIManager::GetInstance(); }
    static std::vector<eAllUIs> OpenIds() {
        std::vector<eAllUIs> ids;
        for (const auto& logic : Open().ActiveUIs()) ids.push_back(logic->GetLogicType());
        return ids;
    }

    CapturedLog log;
    UiDriver driver;
};

}  // namespace tolvane::test
