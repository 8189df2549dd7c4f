/*
 * Shows one explanatory text beside a pressed widget. ShowTips decides whether there is anything
 * to show, turns the type into a string id through TipsStringID, fills the label and then places
 * it, since the placement needs the printed width of the new text.
 */
#include "features/hero/HeroTipsLogic.h"

#include "platform/Screen.h"
#include "platform/UIWidgets.h"
#include "tables/CStringTable.h"

namespace tolvane {

void HeroTipsLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (m_RootObj) m_HeroTipsUI = std::make_unique<HeroTipsUI>(*m_RootObj);
}

int32_t HeroTipsLogic::TipsStringID(eTipsType eType) {
    // This range relies on the enum order: eTips_Level (0) gives 642 and eTips_SkillActEnd (50)
    // gives 692. A type inserted in between shifts the ids of those after it.
    if (eType >= eTips_Level && eType <= eTips_SkillActEnd) return 642 + static_cast<int32_t>(eType);
    switch (eType) {
        case eTips_Add_CritMut: return 1035;
        case eTips_WuXing: return 1300;
        case eTips_PF: return 1301;
        case eTips_Add_Toughness: return 1302;
        case eTips_Add_DoubleHit: return 1303;
        default: return 0;
    }
}

void HeroTipsLogic::ShowTips(bool bShow, eTipsType eType, platform::GameObject* obj) {
    const bool bVisible = bShow && eType != eTips_Max && obj;
    m_bShowTips = bVisible;
    SetVisible(bVisible);
    if (!bVisible || !m_HeroTipsUI) return;
    const auto labelObj = m_HeroTipsUI->GetLabel_TipsObject();
    auto* label = labelObj ? labelObj->GetComponent<platform::UILabel>() : nullptr;
    if (!label) return;
    const int32_t nID = TipsStringID(eType);
    const CStringTable* texts = CStringTable::Instance();
    label->text = nID > 0 && texts ? texts->GetString(nID) : std::string();
    if (label->text.empty()) {
        SetVisible(false);
        return;
    }
    labelObj->transform().position = obj->transform().position;
    const platform::Vector3 at = labelObj->transform().position;
    const int32_t w = label->PrintedWidth();
    const int32_t h = label->height;
    const int32_t half = platform::Screen::width / 2;
    float x = at.x - 50.0f;
    // With a half width of 960, a label 300 wide starting at 750 would reach 1050, so it moves to
    // 960 - 300 - 20 = 640.
    if (x + static_cast<float>(w) > static_cast<float>(half)) x = static_cast<float>(half - w - 20);
    labelObj->transform().position = platform::Vector3{x, at.y + static_cast<float>(h) + 35.0f, 0.0f};
}

}  // namespace tolvane
