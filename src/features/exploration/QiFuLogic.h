#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "messages/WorldMapMessages.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

struct CQiFuPair;
class UIEffectCtrl;

// One tier icon of the prayer window: lit while the prayed tier reaches it,
// and the stage of a prayer's result effect.
class QiFuIconCtrl : public platform::CloneableComponent<QiFuIconCtrl> {
public:
    // Binds "Sprite_Bg" and "Sprite_Eff" (giving the latter its effect
    // component when the template has none).
    void Bind();
    // Hides the icon without a row; otherwise lights it or not.
    void UpdateData(const CQiFuPair* pPair, bool bActive);
    // The lasting glow of a reached tier; off stops every effect.
    void ShowEff(bool bShow);
    void SetShowEffResult(int32_t nQiFuID, int32_t nResult);
    void SetShowEffResultDown(int32_t nQiFuID);
    void ShowEffResultCallBack();
    void ShowEffResultCallBackDown();

    // How long a result effect plays, in seconds (a template setting).
    float m_fLifeTime = 1.0f;
    // The tier of the icon playing a result effect.
    int32_t m_nOldQiFuID = 0;

private:
    UIEffectCtrl* Effect() const;
    // Plays the effect once for the life time and then ends; a life time
    // of 0 or less would never end, so it ends at once.
    void PlayResult(const std::string& strRes, void (QiFuIconCtrl::*onEnd)());

    std::weak_ptr<platform::GameObject> m_Sprite_Bg;
    std::weak_ptr<platform::GameObject> m_Sprite_Eff;
};

// The prayer window's widgets, by name.
class QiFuUI : public WindowWidgets {
public:
    explicit QiFuUI(platform::GameObject& root) : WindowWidgets(root, "QiFu") {}
    static UIWindowLayout Layout();
};

// Prayer (window 81): each prayer asks the server to raise, keep or lower
// the prayed tier of the day's experience bonus; the player may accept the
// prayed tier until the daily reset. The first prayers of a day are free,
// the later ones cost silver. The tiers and counts are the server's daily
// counters; the window shows them and plays the result.
class QiFuLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_QiFu;
    QiFuLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Opening drops a result effect left from before and redraws.
    void SetVisible(bool bShow) override;

    // While a result effect plays only the buttons are hidden.
    void Refresh(bool bReset = false);
    void RefQiFuTime();
    void TryReqQiYuan();
    void TryReqQiFuReward();
    void Button_HelpOnButtonClick();

    // The result effect chain of a prayer from tier nQiFuID.
    void ShowQiFuSucc(int32_t nQiFuID, int32_t nResult);
    void ShowQiFuSuccDown(int32_t nQiFuID);
    void ShowResultTips();
    void SetIsShowEff(bool bShow) { m_bIsShowEff = bShow; }
    // The end of a result effect: the tip, then a redraw.
    void EndResultEffect();

    // Icon 1 to 4 (the table's rows 1 to 4), or none.
    std::shared_ptr<platform::GameObject> GetQiFuList(int32_t nIndex) const;
    QiFuUI* GetUI() const { return m_QiFuUI.get(); }

    bool m_bIsShowEff = false;
    int32_t m_nShowResult = 0;

private:
    void HideButton();
    void RefreshQiFuList(int32_t nTested);
    bool Gate() const;

    std::unique_ptr<QiFuUI> m_QiFuUI;
};

extern template class platform::CloneableComponent<QiFuIconCtrl>;

}  // namespace tolvane
