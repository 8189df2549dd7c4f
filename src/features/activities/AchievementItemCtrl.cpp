/*
 * Fills one achievement cell from a table row and sends the claim when its button is clicked.
 * Attach adds the component and looks up the cell's children once; after that UpdateItemInfo can
 * be called again with other rows, so one cell can serve many. The shown row's id is kept in
 * m_nAchieveID, which is what the click handler claims.
 */
#include "features/activities/AchievementItemCtrl.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "features/activities/AchievementData.h"
#include "features/activities/ActivityWidgets.h"
#include "features/activities/GameAchieveMgr.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "tables/CAchievementTables.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"

namespace tolvane {

using activities::SetActive;
using activities::SetText;

namespace {

// The item that stands for achievement experience.
constexpr uint16_t kAchExpItemID = 9;

}  // namespace

AchievementItemCtrl& AchievementItemCtrl::Attach(platform::GameObject& obj) {
    AchievementItemCtrl& ctrl = obj.AddComponent<AchievementItemCtrl>();
    ctrl.Bind();
    return ctrl;
}

// Runs once from Attach, before the first UpdateItemInfo. The names must match the widgets that
// AchievementUI::Layout declares under the cell.
void AchievementItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Label_Name = platform::FindDirectChild(obj, "Label_Name");
    m_Label_Desc = platform::FindDirectChild(obj, "Label_Desc");
    m_Sprite_Icon = platform::FindDirectChild(obj, "Sprite_Icon");
    m_Label_Count = platform::FindDirectChild(obj, "Label_Count");
    m_Slider_Process = platform::FindDirectChild(obj, "Slider_Process");
    m_Button_Reward = platform::FindDirectChild(obj, "Button_Reward");
    m_Sprite_FinishBg = platform::FindDirectChild(obj, "Sprite_FinishBg");
    m_Sprite_NoComplete = platform::FindDirectChild(obj, "Sprite_NoComplete");
    m_RewardItem[0] = platform::FindDirectChild(obj, "RewardItem1");
    m_RewardItem[1] = platform::FindDirectChild(obj, "RewardItem2");
    m_RewardItem[2] = platform::FindDirectChild(obj, "RewardItem3");
}

void AchievementItemCtrl::UpdateItemInfo(const CAchievementPair* pPair) {
    if (!pPair) {
        m_nAchieveID = 0;
        return;
    }
    m_nAchieveID = pPair->m_nID;
    SetText(m_Label_Name, pPair->m_strName);
    SetText(m_Label_Desc, pPair->m_strDesc);
    if (m_Sprite_Icon)
        if (auto* icon = m_Sprite_Icon->GetComponent<platform::UISprite>()) icon->spriteName = pPair->m_strIcon;
    const size_t nItems = pPair->lstRewardItem.size();
    // The first two slots take the row's reward items and are hidden when the row has fewer; items
    // past the second are not shown. The third slot is kept for achievement experience.
    for (size_t i = 0; i < 2; ++i) {
        SetActive(m_RewardItem[i], nItems > i);
        if (nItems > i)
            UICommon::SetItemBaseIcon(m_RewardItem[i], static_cast<uint16_t>(pPair->lstRewardItem[i].nItemID), 1,
                                      pPair->lstRewardItem[i].nItemCnt);
    }
    SetActive(m_RewardItem[2], pPair->m_nAddExp >= 1);
    if (pPair->m_nAddExp >= 1) UICommon::SetItemBaseIcon(m_RewardItem[2], kAchExpItemID, 1, pPair->m_nAddExp);

    const int32_t v = GameAchieveMgr::GetInstance().GetAchieveQuest(pPair->m_nTaskID);
    const bool bReach = AchievementData::IsReach(*pPair);
    const bool bClaimed = AchievementData::IsClaimed(*pPair);
    // Exactly one of these three is on: the claimed mark, the not-reached mark or the claim
    // button. A claimed row counts as claimed even if its counter is below the target.
    SetActive(m_Sprite_FinishBg, bClaimed);
    SetActive(m_Sprite_NoComplete, !bReach && !bClaimed);
    SetActive(m_Button_Reward, bReach && !bClaimed);
    // The count stops at the target, so 12 of 10 reads "10/10".
    SetText(m_Label_Count, FormatComposite("{0}/{1}", {std::min(pPair->m_nValue, v), pPair->m_nValue}));
    // A target of 0 gives 0 rather than a division by zero; 3 of 12 gives 0.25.
    if (m_Slider_Process)
        if (auto* slider = m_Slider_Process->GetComponent<platform::UISlider>())
            slider->value = pPair->m_nValue == 0 ? 0.0f : static_cast<float>(v) / static_cast<float>(pPair->m_nValue);
}

// The id is read at the click, so a reused cell claims the row it was last given. The flag asks
// UIUpdate to renew the alerts, since a claim can change them.
void AchievementItemCtrl::Button_RewardOnBtnClick(platform::GameObject& /*obj*/) {
    GameAchieveMgr::GetInstance().DoneAchieve(m_nAchieveID);
    UIUpdate::Instance().m_bNowUpdateAlert = true;
}

}  // namespace tolvane
