#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The wine-house window's widgets: the three draw buttons with their costs,
// the countdown to the next free draw and the reveal panel with its single
// and ten icons.
class WineHouseSceneUI : public WindowWidgets {
public:
    explicit WineHouseSceneUI(platform::GameObject& root) : WindowWidgets(root, "WineHouseScene") {}
    static UIWindowLayout Layout();
};

// The wine house (31): hero units recruited by free, single and ten draws.
// The server decides the draw; the window checks what it can, sends the
// draw through the hero hub and reveals the drawn units one by one.
class WineHouseSceneLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_WineHouseScene;
    // The draw kinds.
    static constexpr int32_t kFree = 0;
    static constexpr int32_t kOne = 1;
    static constexpr int32_t kTen = 2;

    WineHouseSceneLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;
    // The reveal's steps, on frame time.
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh();
    void UpDateTime();
    void RefreshInfo();
    // Checks and sends a draw of the kind.
    void ReqTenConHero(int32_t nType);
    // Starts revealing a draw's hero units (ids above 0, in order).
    void AckTenConHero(int32_t nOpeType, std::span<const int64_t> lstHero);
    bool IsPlayingEff() const { return m_bShowAnim; }

    // ---- the reveal's steps, as the reveal animations call them ----

    // The ten-draw reveal runs again from its first unit.
    void StartShowTenAnim();
    // The single draw's glow has played: its icon shows the drawn unit.
    void PlayOneEffectCallBack();
    void ShowOneEff();
    // Starts a reveal animation: the ten icons one after another, each
    // growing into place (bTenConObj), or the object's own animation.
    void ShowHeroEffAnim(platform::GameObject* obj, bool bTenConObj);
    // An icon has grown into place: the next one follows, up to the tenth.
    void HeroIconTweenCallBack();
    // Skips the animations: every icon still to come shows at once.
    void FinishAnim();

    std::vector<int64_t> m_lstAckHeroID;
    int32_t m_nCurIndex = 0;
    float m_fShowTime = 0.15f;
    float m_fShowTotalTime = 0.7f;
    float m_fCurShowTime = 0.0f;
    bool m_bShowEff = false;
    bool m_bShowAnim = false;

private:
    void InitData();
    void Button_CloseOnButtonClick();
    void Button_CloseEffOnButtonClick();
    void Button_AddItemOnButtonClick();
    // The timing of the unit at the current index.
    void CheckHeroInfo();
    void EndReveal();
    // Shows the icon with the unit (cleared for an id not above 0).
    void ShowIcon(const std::shared_ptr<platform::GameObject>& icon, int64_t lHeroOnlyID);
    // Gives each ten-draw icon its growing tween, rewound, and hides it.
    void PrepareTenTween();
    // Shows ten-draw icon n (0 to 9) grown or growing, with its glow.
    void ShowTenIcon(int32_t n, bool bTween);
    std::shared_ptr<platform::GameObject> Get(const std::string& name) const;

    std::unique_ptr<WineHouseSceneUI> m_WineHouseSceneUI;
};

}  // namespace tolvane
