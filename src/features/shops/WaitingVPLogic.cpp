/*
 * Showing the panel stamps a steady clock, and each update measures the wait against that stamp,
 * so the frame times passed in play no part.
 */
#include "features/shops/WaitingVPLogic.h"

#include "core/UnManagedHelper.h"
#include "features/shops/ShopTexts.h"

namespace tolvane {

WaitingVPLogic::~WaitingVPLogic() = default;

void WaitingVPLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (m_RootObj) m_WaitingVPUI = std::make_unique<WaitingVPUI>(*m_RootObj);
}

void WaitingVPLogic::ShowWaitInfo(bool bShow, const std::string& strTips) {
    if (IsShow() != bShow) SetVisible(bShow);
    if (!bShow) return;
    // Stamped even when the panel is already visible, so a repeated show restarts the wait.
    m_lShowTime = UnManagedHelper::SteadyTimeMs();
    if (m_WaitingVPUI) ShopTexts::SetLabel(m_WaitingVPUI->GetLabel_TipsObject(), strTips);
}

void WaitingVPLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (IsShow() && UnManagedHelper::SteadyTimeMs() - m_lShowTime >= kTimeOutMs) SetVisible(false);
}

}  // namespace tolvane
