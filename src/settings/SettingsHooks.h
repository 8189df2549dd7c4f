#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/HookHolder.h"

namespace tolvane {

// What the settings need of the game above them (the shape is NetworkHooks').
// Not installed, they answer as a client before login: no purchase cache to
// read, no main role.
struct SettingsHooks : HookHolder<SettingsHooks> {
    // Purchases: reads the local purchase receipt cache when the purchase
    // object exists (after "common.xml" is read, whatever its outcome).
    std::function<void()> ReadPurchaseInfo;
    // Main role: its main hero's level; none without a main role or a main
    // hero.
    std::function<std::optional<int32_t>()> GetMainHeroLevel;
    // Main role: its adventure switch (m_bOpenAdventure).
    std::function<bool()> IsOpenAdventure;
    // Settings window: refreshes its shown state when it exists
    // (SystemSettingLogic.InitShow).
    std::function<void()> RefreshSystemSettingShow;

    static void PurchaseInfo() {
        auto& h = Get();
        if (h.ReadPurchaseInfo) h.ReadPurchaseInfo();
    }
    static std::optional<int32_t> MainHeroLevel() {
        auto& h = Get();
        return h.GetMainHeroLevel ? h.GetMainHeroLevel() : std::nullopt;
    }
    static void SystemSettingInitShow() {
        auto& h = Get();
        if (h.RefreshSystemSettingShow) h.RefreshSystemSettingShow();
    }
    static bool OpenAdventure() {
        auto& h = Get();
        return h.IsOpenAdventure && h.IsOpenAdventure();
    }
};

}  // namespace tolvane
