#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Texture2D.h"
#include "ui/Logic.h"

namespace tolvane {

// The exploration screen's view: the buttons the skin hides.
struct MainProbeUI {
    std::shared_ptr<platform::GameObject> m_PackObject;
    std::shared_ptr<platform::GameObject> m_LineUpObject;
    std::shared_ptr<platform::GameObject> m_HeroObject;
    const std::shared_ptr<platform::GameObject>& GetButton_PackObject() const { return m_PackObject; }
};

// The exploration screen's logic: what the skin switches. In the
// alternate skin the bag, line-up and hero buttons are hidden.
class MainProbeLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_MainProbe;
    MainProbeLogic() : Logic(kWindowID) {}

    void SwitchSkin(bool bSkin) {
        for (const auto* button :
             {&m_MainProbeUI.m_PackObject, &m_MainProbeUI.m_LineUpObject, &m_MainProbeUI.m_HeroObject})
            if (*button) (*button)->SetActive(!bSkin);
    }

    // ---- the advert buff and the return to the city ----
    // Whether the advert buff has run out: no main role, the switch off, or
    // the server time at the buff's end.
    static bool IsEndAdsBuff();
    // Client message 82.
    static void ReqAddAdsBuff();
    MainProbeUI m_MainProbeUI;

    // The map-tip box follows the map-tip counters; the screen has no
    // map-tip box yet, so there is nothing to show or hide.
    void UpdateMapTips() {}

    // ---- the return to the city that the battle result window asks for
    // (recorded until the exploration window is built) ----
    struct ReturnCityRequest {
        bool bDie = false;
        bool bUseSilver = false;
        bool bStuck = false;
        bool bAds = false;
    };
    // Marks the main role as travelling and sends the request (50).
    void ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds);
    std::vector<ReturnCityRequest> m_lstReturnCity;
    // A return to the city was asked and its answer is awaited.
    bool m_bWaitReturnCity = false;
    // The last return to the city was for a dead character.
    bool m_bDie = false;
};

// The big minimap's logic: its view is hidden in the alternate skin.
class BigMinimapLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_BigMinimap;
    BigMinimapLogic() : Logic(kWindowID) {}

    std::shared_ptr<platform::GameObject> m_BigMinimapUI;
    // The fog texture the map's mask shows.
    void ChangeMask(std::shared_ptr<platform::Texture2D> mask) { m_pMask = std::move(mask); }
    std::shared_ptr<platform::Texture2D> m_pMask;
    // The map is shown anew on the next opening.
    bool m_bFristShowMap = false;
    // Rebuilds the path weights of the shown map; counted until the map
    // view is built.
    void InitWeightInfo() { ++m_nInitWeightInfoCalls; }
    int32_t m_nInitWeightInfoCalls = 0;
    // Rebuilds the border of a generated map; counted until the map view is
    // built.
    void BuildBorder() { ++m_nBuildBorderCalls; }
    int32_t m_nBuildBorderCalls = 0;
};

}  // namespace tolvane
