#pragma once

#include <cstdint>
#include <string>

#include "platform/GameObject.h"
#include "ui/ComAtlasUI.h"

namespace tolvane {

// One cell of the verification grid: its picture, a second copy of the
// picture that grows in when the replay highlights the cell, the mark of a
// cell the player traced, and a decoy sprite that changes colour, place and
// picture to make the grid hard to read by machine.
class VerifyBoxItemCtrl : public platform::Component {
public:
    // The decoy picture for a value: entry value mod 16, a negative remainder
    // giving the first entry.
    static const char* DecoySprite(int32_t nValue);

    // Takes the cell's direct children by name.
    void Init();

    void UpdateInfo(int32_t nIndex, const std::string& strIconName, eAtlasShowType atlasType, bool bIsRight,
                    float fShowTime, int32_t nShowColorType);
    void UpdateSpriteColor(int32_t nRedColor, int32_t nGreenColor, int32_t nBlueColor, int32_t nRandX, int32_t nRandY,
                           int32_t nRandIndex, float fSpriteAlpha);
    void ShowSelectPlay(bool bPlay);
    void SetSelect(bool bSel);
    int32_t GetIndex() const { return m_nIndex; }
    // A pulsing scale on the cell (with bShow) or full size again.
    void ShowScale(bool bShow);
    // The end of the highlight: icon and tip copy at full size.
    void SelectPlayCallBack();

    platform::GameObject* m_Sprite_Bg = nullptr;
    platform::GameObject* m_Sprite_Icon = nullptr;
    platform::GameObject* m_Sprite_Select = nullptr;
    platform::GameObject* m_Sprite_IconTip = nullptr;
    platform::GameObject* m_Sprite_Single = nullptr;
    int32_t m_nIndex = -1;
    float m_fShowTime = 1.0f;
    bool m_bIsRight = false;
    bool m_bScalePulse = false;
};

}  // namespace tolvane
