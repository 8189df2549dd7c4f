#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The fate draw house's widgets, bound by name when the view is made.
class FateHouseUI : public WindowWidgets {
public:
    explicit FateHouseUI(platform::GameObject& root) : WindowWidgets(root, "FateHouse") {}
    static UIWindowLayout Layout();
};

// The fate draw house (85): free, single and ten-fold fate draws, checked
// here and decided by the server, and their reveal, which runs on the
// window's frames while it is shown.
class FateHouseLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FateHouse;
    FateHouseLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    // Checks and sends a draw of that type (0 free, 1 single, 2 ten-fold).
    void ReqTenConFate(int32_t nType);
    // A draw the server accepted: the drawn fates' only ids (those above 0).
    void AckTenConFate(int32_t nOpeType, const std::optional<std::array<int64_t, 10>>& lstFate);
    // A draw the server refused: the reveal it started ends with nothing on
    // show.
    void AckTenConFateRefused();
    void RefreshInfo();
    void UpDateTime();
    void ShowTime(const std::string& strNextTime);
    void ShowStartAnim(int32_t nOpeType);

    void Button_CloseOnButtonClick();
    void Button_CloseEffOnButtonClick();
    void Button_AddItemOnButtonClick();
    void FaceIconOnButtonClick(platform::GameObject& obj);

    bool IsShowingReveal() const { return m_bShowAnim; }
    // The fates of the last accepted draw, in the server's order.
    const std::vector<int64_t>& AckFateIDs() const { return m_lstAckFateID; }

private:
    void InitData();
    void InitFateShowEffObj();
    std::shared_ptr<platform::GameObject> Get(const std::string& name) const;
    void Show(const std::string& name, bool bShow) const;
    void CheckShowMoveAnim();
    void CheckShowAnim();
    void CheckFateInfo();
    void ShowFateIcon();
    void UpdateHeroInfo();
    void FillCell(const std::string& cell, int64_t lOnlyID);
    void ShowFateIconAnim(int32_t i, bool bShow);
    void EndReveal();

    std::unique_ptr<FateHouseUI> m_FateHouseUI;
    std::vector<int64_t> m_lstAckFateID;
    std::vector<int64_t> m_lstTipsFateID;
    int32_t m_nOpeType = 0;
    int32_t m_nCurIndex = -1;
    float m_fShowTotalTime = 0.7f;
    float m_fCurShowTime = 0.0f;
    bool m_bShowEff = false;
    bool m_bShowAnim = false;
    float m_fCurStartAnimTime = 0.0f;
    float m_fCurMoveAnimTime = 0.0f;
    bool m_bShowStartAnim = false;
    bool m_bShowMoveAnim = false;
    // The draw's answer is still out: a start phase that ends first waits
    // for it, so the reveal never shows an earlier draw's fates.
    bool m_bWaitAck = false;
    // Seconds shown since the draw went out while its answer is awaited;
    // past kAckWaitLimit the reveal gives up so the panel can be closed.
    float m_fAckWaitTime = 0.0f;
    static constexpr float kAckWaitLimit = 5.0f;
};

}  // namespace tolvane
