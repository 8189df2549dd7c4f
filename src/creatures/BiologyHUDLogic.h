#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// A creature's head-up display: name plate, state bar, chat bubble and tips
// over one root object. Displays come from a pool; a creature takes one when
// it builds its display and gives it back when it is destroyed. So far the
// display keeps what it was asked to show; its inner layout is its own.
class BiologyHUDLogic {
public:
    BiologyHUDLogic();

    // A display from the pool (a new one when the pool is empty).
    static std::shared_ptr<BiologyHUDLogic> CreateBiologyHUD();
    // Returns the display to the pool and clears the reference; nothing for
    // none.
    static void Remove(std::shared_ptr<BiologyHUDLogic>& hud);
    // Displays waiting in the pool.
    static int32_t PooledCount();
    static void Reset();

    void SetCreatureChat(const std::string& strMsg) { m_strChat = strMsg; }
    void ChangeCreatureName(const std::string& strName, const std::string& strColor) {
        m_strName = strName;
        m_strNameColor = strColor;
    }
    void SetTips(int32_t nType, platform::Vector3 vPos) {
        m_nTipsType = nType;
        m_vTipsPos = vPos;
        m_bTipsShown = true;
    }
    void HideTips(int32_t nType) {
        if (nType == m_nTipsType) m_bTipsShown = false;
    }
    // The whole display shows or hides.
    void SetNameVisible(bool bVisible) { this->bVisible = bVisible; }
    void SetTaskFlagVisible(bool bVisible) { m_bTaskFlagVisible = bVisible; }
    void UpdateHPInfo(float fHpRatio, float fMpRatio) {
        m_fHpRatio = fHpRatio;
        m_fMpRatio = fMpRatio;
    }
    // The state (HP) bar.
    void ShowState(bool bShow) { m_bStateShown = bShow; }
    // The name line.
    void IsShowName(bool bShow) { m_bNameShown = bShow; }
    void SetScale(float fScale) { m_fScale = fScale; }
    // Lays the plate out around the root's position.
    void UpdateShowPos() { ++m_nShowPosUpdates; }

    std::shared_ptr<platform::GameObject> m_RootObj;
    bool m_bIsFirstSetting = true;
    bool bVisible = true;

    bool m_bNameShown = true;
    bool m_bStateShown = true;
    bool m_bTaskFlagVisible = false;
    float m_fScale = 1.0f;
    int32_t m_nShowPosUpdates = 0;
    std::string m_strChat;
    std::string m_strName;
    std::string m_strNameColor;
    int32_t m_nTipsType = -1;
    platform::Vector3 m_vTipsPos;
    bool m_bTipsShown = false;
    float m_fHpRatio = 1.0f;
    float m_fMpRatio = 1.0f;
};

}  // namespace tolvane
