/*
 * Checks that registering the developer tools makes each of them available to the editor by name,
 * and that the client's own module lists hold none of those names. The registry belongs to
 * process-wide state, so each test starts and ends with a reset.
 */
#include "tools/DevTools.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "environment/PlayerCamera.h"
#include "frame/GameData.h"
#include "platform/ProcessState.h"
#include "tools/AloneLightRoundPlayer.h"
#include "tools/MapGenerateCfg.h"

namespace tolvane::test {
namespace {

class DevToolsTest : public ::testing::Test {
protected:
    // Resetting before as well as after makes a test independent of whatever ran earlier in the
    // same process, so the registry starts out empty.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// The order counts, because the test compares this list as a whole with the registered names.
const std::vector<std::string> kTools = {"MapGenerateCfg",
                                         "MyMapGenerator",
                                         "AloneRoamCameraCtrl",
                                         "AloneRoamMainPlayerAI",
                                         "AloneRoamMapMarkCtrl",
                                         "AloneLightRoundPlayer",
                                         "EditorGlobleConfig",
                                         "HCMapPoint",
                                         "ET_CreateGrid",
                                         "SkillEditor",
                                         "RadiaBlur"};

TEST_F(DevToolsTest, RegistrationOffersEveryToolToTheEditorByName) {
    EXPECT_TRUE(EditorComponents::Names().empty());
    RegisterDevTools();
    RegisterDevTools();  // once per name
    EXPECT_EQ(EditorComponents::Names(), kTools);

    auto object = platform::GameObject::Create("editor");
    // AddTo returns a base pointer, so the cast checks that the name leads to the right type. The
    // next check confirms that the component really sits on the object.
    EXPECT_NE(dynamic_cast<AloneLightRoundPlayer*>(EditorComponents::AddTo("AloneLightRoundPlayer", *object)), nullptr);
    EXPECT_NE(object->GetComponent<AloneLightRoundPlayer>(), nullptr);
    EXPECT_NE(dynamic_cast<MapGenerateCfg*>(EditorComponents::AddTo("MapGenerateCfg", *object)), nullptr);
    // The editor's camera capture goes on a camera.
    EXPECT_NE(dynamic_cast<RadiaBlur*>(EditorComponents::AddTo("RadiaBlur", *object)), nullptr);
    // A name that was not registered as a tool gives null.
    EXPECT_EQ(EditorComponents::AddTo("GameMain", *object), nullptr);
}

TEST_F(DevToolsTest, TheClientsModuleRegistrationNamesNoTool) {
    GameData& data = GameData::GetInstance();
    std::vector<std::string> registered;
    for (const auto& entry : data.UpdateSingletonEntries()) registered.push_back(entry.strName);
    for (const auto& entry : data.ResourceManagerEntries()) registered.push_back(entry.strManager);
    // With an empty list the search below would succeed without having looked at anything.
    ASSERT_FALSE(registered.empty());
    for (const auto& tool : kTools)
        EXPECT_EQ(std::find(registered.begin(), registered.end(), tool), registered.end()) << tool;
}

}  // namespace
}  // namespace tolvane::test
