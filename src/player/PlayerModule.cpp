#include "player/PlayerModule.h"

#include <optional>

#include "frame/GameMain.h"
#include "net/JasonMsgProcess.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameMainNet.h"
#include "settings/SettingsHooks.h"

namespace tolvane {

void InstallPlayerModule() {
    // What the settings ask of the main role: the adventure switch and the
    // main hero's level (none without a role or a main hero).
    SettingsHooks& settings = SettingsHooks::Get();
    settings.GetMainHeroLevel = []() -> std::optional<int32_t> {
        const CMainRole* role = GameMain::MainRole();
        const auto& hero = role ? role->GetMainHero() : nullptr;
        if (!hero) return std::nullopt;
        return hero->GetLevel();
    };
    settings.IsOpenAdventure = [] {
        const CMainRole* role = GameMain::MainRole();
        return role && role->IsOpenAdventure();
    };
    JasonMsgProcess::GetInstance().InstallHandler(
        "CServerTime.OnAckServerTime", [](MsgBase& msg) { return CServerTime::Instance().OnAckServerTime(msg); });
    CMainRole::InstallMsgHandlers();
    GameMainNet::InstallMsgHandlers();
}

}  // namespace tolvane
