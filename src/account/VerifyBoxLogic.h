#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/VerifyBoxItemCtrl.h"
#include "core/CRandom.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "ui/Logic.h"

namespace tolvane {

// The kind of challenge the server sends: the count puzzle or the path puzzle.
enum eShowVCodeType : int32_t { eSVCT_normal = 0, eSVCT_sound = 2, eSVCT_max = 3 };
// The grid's layout: tracing a path, or swapping pictures.
enum eShowVerifyType : int32_t {
    eShowVerifyType_None = 0,
    eShowVerifyType_Finger = 1,
    eShowVerifyType_Erasure = 2,
    eShowVerifyType_Max = 3,
};

// The path puzzle (window 58): a square grid of random pictures over which a
// path of cells is highlighted one after another; the player traces the path
// with one finger and the traced cells go back to the server. While a
// challenge is pending the window refuses to be hidden: only the verdict
// closes it.
class VerifyBoxLogic : public Logic {
public:
    // The grid's side comes from the server; a side outside this range is
    // clamped so that a bad value cannot make an unbounded number of cells.
    static constexpr int32_t kMinSide = 1;
    static constexpr int32_t kMaxSide = 10;
    // The ray collects at most this many hits.
    static constexpr std::size_t kMaxRayHits = 10;

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_VerifyBox;

    VerifyBoxLogic();

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    void ShowVerfityBox(const std::string& strTitle, const std::string& strText, const std::vector<int32_t>* lstRight,
                        const std::vector<int32_t>* lstShow, int32_t nPlayCount, int32_t nCellCount,
                        eShowVerifyType nRandType, float fShowTime);
    void AckRePlay(bool bCan, bool bShowBtn, int64_t lEndTime);
    // The countdown and the answer sent by the deadline; also once a second
    // from the refresh pass while the window is shown.
    void UpDateTime();
    void CloseVerfityBox();
    void SetVerifyBoxVisable(bool bShow, int32_t nShowCount, int32_t nType);
    void Refresh();

    void Button_StartOnButtonClick();
    void Button_RePlayOnButtonClick();
    void Button_ClearOnButtonClick();
    void Button_OKOnButtonClick();
    void Button_ResetVersifyOnButtonClick() {}
    void TryReqVerifyData() {}
    void VerifyBoxItemCtrlOnBtnPress(platform::GameObject& obj, bool bDown);
    void VerifyBoxItemCtrlOnButtonClick(platform::GameObject& obj);
    void VerifyBoxItemCtrlOnDragEnd(platform::GameObject* source, platform::GameObject* target);

    void ShowTips(bool bShowTips, const std::string& strTips);
    bool IsShowTips() const;

    // The local puzzles: a random path on a grid of side 3 to 5 (the
    // developer console's test box), and random puzzles of either layout.
    void TestVerifyBox();
    void RandRightFinger(int32_t nRandCount);
    void RandRightErasure(int32_t nRandCount);
    void RandErasureSprite(int32_t nRandCount);
    void UpdateShowWaveColor();

    // Every cell under the grid in creation order, hidden ones included.
    std::vector<VerifyBoxItemCtrl*> Cells() const;

    int32_t m_nShowCount = 0;
    eShowVerifyType m_eCurShowVerifyType = eShowVerifyType_None;
    std::vector<int32_t> m_lstAnswer;
    int32_t m_nCurIndex = -1;
    // The cell the replay highlighted last, by index among the grid's cells
    // (-1: none), so that a rebuilt grid never reaches a cell it hid.
    int32_t m_nCurShowSelCell = -1;
    bool m_bShowSelItem = false;
    float m_fShowTotalTime = 0.15f;
    float m_fCurShowTime = 0.0f;
    bool m_bStarPress = false;
    std::vector<int32_t> m_lstCurSelIndex;
    platform::Vector3 m_vecStarPos;
    platform::Vector3 m_vecEndPos;
    int32_t m_nPlayCount = 0;
    int32_t m_nCurPlayCount = 0;
    std::string m_strTitle;
    std::string m_strText;
    platform::GameObject* lastObj = nullptr;
    std::vector<std::string> m_lstSpriteName;
    std::vector<int32_t> m_lstShowErasure;
    eAtlasShowType m_atlasType = eAtlasShowType::eShowType_Max;
    float m_fTolTipsTime = 2.0f;
    float m_fCurTipsTime = 0.0f;
    bool m_bNeedShow = false;
    CRandom randRedBox{255};
    CRandom randGreenBox{255};
    CRandom randBlueBox{255};
    CRandom randColorScale{50};
    CRandom randBox;
    float m_fCurShowColorTime = 0.0f;
    float m_fCurShowColorTotalTime = 0.15f;
    bool m_bResetPlayRight = false;
    float m_fCurShowResetTime = 0.0f;
    float m_fCurShowResetTotalTime = 1.0f;
    bool m_bIsStart = false;
    bool m_bFirst = false;
    int64_t m_lEndTime = 0;
    int32_t m_nShowColorType = 0;
    bool m_bCanSend = false;

private:
    std::shared_ptr<platform::GameObject> W(const char* name) const;
    void ClearData();
    void RefreshButtons();
    void RefeshInfo();
    void RefreshBoxItemList();
    void RefeshFingerList();
    void ClearAllSelCtrl();
    void UpdateShowColor();
    void UpdateShowSpriteColor();
    void RestartColorTimer();
    std::string RandFingerSprite();
    std::string ErasureSprite(int32_t nIndex) const;
    bool TryVerifyBoxList();
    platform::GameObject* GetRayObject() const;
    static VerifyBoxItemCtrl* CellOf(platform::GameObject* obj);
    VerifyBoxItemCtrl* CellAt(int32_t nIndex) const;
};

}  // namespace tolvane
