#include "features/skills/SkillsView.h"

#include "ui/GameMainLogic.h"

namespace tolvane {

SkillsView::SkillsView(platform::GameObject& root, const std::string& window) {
    const std::string tag = "UI/" + window;
    root.ForEachInHierarchy([this, &tag](platform::GameObject& obj) {
        if (obj.tag == tag && !m_dicWidget.ContainsKey(obj.name)) m_dicWidget.Add(obj.name, obj.weak_from_this());
    });
    GameMainUI::LocaliseLabels(root);
}

std::shared_ptr<platform::GameObject> SkillsView::Get(const std::string& name) const {
    const std::weak_ptr<platform::GameObject>* widget = m_dicWidget.Find(name);
    return widget ? widget->lock() : nullptr;
}

UIWindowLayout HeroSkillUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow,
                          {
                              {"HeroSkill", K::Object, "", ""},
                              {"SkillProperty", K::Object, "HeroSkill", ""},
                              {"Button_Close", K::Button, "HeroSkill", "btn_close"},
                              {"Button_LearnNewSkill", K::Button, "HeroSkill", ""},
                              {"Button_WaiGong", K::Toggle, "HeroSkill", ""},
                              {"Button_QingGong", K::Toggle, "HeroSkill", ""},
                              {"Button_NeiGong", K::Toggle, "HeroSkill", ""},
                              {"Label_WGCount", K::Label, "HeroSkill", ""},
                              {"Label_QGCount", K::Label, "HeroSkill", ""},
                              {"Label_NGCount", K::Label, "HeroSkill", ""},
                              {"Grid_Skill", K::Grid, "HeroSkill", ""},
                              {"Label_SkillName", K::Label, "SkillProperty", ""},
                              {"Label_SkillLevel", K::Label, "SkillProperty", ""},
                              {"Label_SkillSpeed", K::Label, "SkillProperty", ""},
                              {"Label_SkillDesc", K::Label, "SkillProperty", ""},
                              {"Table_SkillDetail", K::Table, "SkillProperty", ""},
                              {"Label_CurProperty1", K::Label, "Table_SkillDetail", ""},
                              {"Label_CurProperty2", K::Label, "Table_SkillDetail", ""},
                              {"Label_CurProperty3", K::Label, "Table_SkillDetail", ""},
                              {"Label_CurProperty4", K::Label, "Table_SkillDetail", ""},
                              {"Label_TrickName", K::Label, "SkillProperty", ""},
                              {"Label_TrickDesc", K::Label, "SkillProperty", ""},
                              {"Grid_trick", K::Grid, "SkillProperty", ""},
                              {"obj_btn", K::Grid, "SkillProperty", ""},
                              {"Button_UseSkill", K::Button, "obj_btn", ""},
                              {"Button_CancelSkill", K::Button, "obj_btn", ""},
                              {"Button_Delete", K::Button, "obj_btn", ""},
                              {"Button_ChangeTrick", K::Button, "obj_btn", ""},
                          }};
    for (int32_t i = 1; i <= 10; ++i)
        layout.widgets.push_back({"TrickInfo" + std::to_string(i), K::Button, "Grid_trick", ""});
    return layout;
}

UIWindowLayout LearnSkillUI::Layout() {
    using K = UIWidgetKind;
    return {kWindow,
            {
                {"Button_Close", K::Button, "", "btn_close"},
                {"Button_Learn", K::Button, "", ""},
                {"Label_Learn", K::Label, "", ""},
                {"Button_CustomSkill", K::Button, "", ""},
                {"Label_SelCustom", K::Label, "", ""},
                {"Label_CustomTitle", K::Label, "Button_CustomSkill", ""},
                {"Grid_SkilType", K::Grid, "", ""},
                {"Button_Dao", K::Toggle, "Grid_SkilType", ""},
                {"Button_Jian", K::Toggle, "Grid_SkilType", ""},
                {"Button_Quan", K::Toggle, "Grid_SkilType", ""},
                {"Button_Gun", K::Toggle, "Grid_SkilType", ""},
                {"Button_Qi", K::Toggle, "Grid_SkilType", ""},
                {"Button_Qing", K::Toggle, "Grid_SkilType", ""},
                {"Button_Nei", K::Toggle, "Grid_SkilType", ""},
                {"Grid_LearnSkillInfo", K::Grid, "", ""},
                {"Table_StudyInfo", K::Table, "", ""},
                {"Label_SkillName", K::Label, "", ""},
                {"Label_StudyInfo", K::Label, "Table_StudyInfo", ""},
                {"Label_SkillPro1", K::Label, "", ""},
                {"Label_SkillJiaCheng", K::Label, "", ""},
                {"Label_Form", K::Label, "", ""},
                {"Label_SkillTypeWarm", K::Label, "", ""},
                {"Label_SkillSpeed", K::Label, "", ""},
            }};
}

}  // namespace tolvane
