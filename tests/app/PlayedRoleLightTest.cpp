// The role's lights as played: the role's model from the sample package
// carries its hero lights, and the in-game clock lights the ordinary one
// when night falls over the city.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "PlayedTour.h"
#include "environment/GameTime.h"
#include "platform/Light.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The light of the role model's child of that name; null without one.
platform::Light* RoleLight(const char* name) {
    const CMainRole* role = GameMain::MainRole();
    const auto model = role ? role->GetModelObj() : nullptr;
    platform::Light* found = nullptr;
    if (model)
        model->ForEachInHierarchy([&](platform::GameObject& obj) {
            if (obj.name == name && obj.GetComponent<platform::Light>()) found = obj.GetComponent<platform::Light>();
        });
    return found;
}

#if defined(TOLVANE_DEV_TOOLS)
// The clock set to the ninth evening hour from the developer console.
TEST_F(PlayedTourTest, AtNightTheRolesLightTurnsOnOverTheCity) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kCityMap);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string line = "/SetTime 6300\n";
    ASSERT_EQ(::write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    ::close(fds[1]);
    configure = [&fds](app::ClientOptions& opt) {
        opt.editor = true;
        opt.consoleFd = fds[0];
    };
    Play({
        {"the role's model carries both hero lights",
         [] { return RoleLight("HeroLight") != nullptr && RoleLight("HeroExploreLight") != nullptr; }},
        {"night over the city", [] { return GameTime::IsNight(GameTime::Instance().ToHour()); }},
        {"the role's light lit",
         [] {
             const platform::Light* light = RoleLight("HeroLight");
             return light->gameObject().activeSelf() && light->intensity > 0.0f && light->range > 0.0f;
         }},
        {"the explore maps' light off", [] { return !RoleLight("HeroExploreLight")->gameObject().activeSelf(); }},
    });
    ::close(fds[0]);
}
#endif

}  // namespace
}  // namespace tolvane::test
