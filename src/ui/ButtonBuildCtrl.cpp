/*
 * Drives one building's button, from binding its widgets to handling the click. Attach binds the
 * child widgets before returning, so InitBuildData can fill them straight away. InitBuildData
 * stores the id and kind that the later calls rely on: UpdateTiShi asks LogicCommon about the
 * kind, and a click passes the id to the main-city screen.
 */
#include "ui/ButtonBuildCtrl.h"

#include "character/LogicCommon.h"
#include "platform/WidgetLookup.h"
#include "ui/GameMainLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

ButtonBuildCtrl& ButtonBuildCtrl::Attach(platform::GameObject& obj) {
    ButtonBuildCtrl& ctrl = obj.AddComponent<ButtonBuildCtrl>();
    ctrl.Bind();
    return ctrl;
}

void ButtonBuildCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Sprite_BtnBg = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_BtnBg");
    m_tishi = platform::FindDirectChildComponent<platform::UISprite>(obj, "tishi");
    m_Label_Name = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_Name");
}

void ButtonBuildCtrl::InitBuildData(int32_t nID) {
    m_nID = nID;
    // Reset first, so that a button reused for an id without a row does not keep the previous
    // building's kind.
    m_eBuildType = eBuild_BuildTypeScope::eBuildType_None;
    const CBuildTable* table = CBuildTable::Instance();
    const CBuildPair* row = table ? table->GetBuildPair(nID) : nullptr;
    int32_t nMapID = 0;
    int32_t nEnterBuildID = 0;
    if (row) {
        nMapID = row->m_nMapID;
        nEnterBuildID = row->m_nEnterBuildID;
        m_eBuildType = row->m_eBuildType;
    }
    // The role never reports an entered building, so only the map counts
    // (a row that names one still needs an entry above 0 to match it).
    constexpr int32_t kEnteredBuild = 0;
    const bool bShow =
        nMapID == GameLogicManager::GetInstance().CurMapID() || (nEnterBuildID > 0 && nEnterBuildID == kEnteredBuild);
    gameObject().SetActive(bShow);
    // A hidden button keeps its old label and badge; they are refreshed by the next InitBuildData
    // call that shows it.
    if (!bShow) return;
    if (m_Label_Name) m_Label_Name->text = row ? row->m_strName : std::string();
    UpdateTiShi();
}

void ButtonBuildCtrl::UpdateTiShi() { SetTiShi(LogicCommon::Instance().GetBuildTiShiShow(m_eBuildType)); }

void ButtonBuildCtrl::SetTiShi(bool bShow) {
    if (m_tishi) m_tishi->gameObject().SetActive(bShow);
}

void ButtonBuildCtrl::OnBuildButtonClick(platform::GameObject& obj) {
    (void)obj;
    // The screen is looked up at each click, and the click does nothing when there is none.
    if (const auto main = Window<GameMainLogic>()) main->OpeBuildUI(m_nID);
}

}  // namespace tolvane
