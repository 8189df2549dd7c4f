#pragma once

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "tables/CStationBuildTables.h"

namespace tolvane {

// The floating button of one city building: its background, badge and
// name, bound from the direct children of its object when the component is
// put on it.
class ButtonBuildCtrl : public platform::Component {
public:
    // Binds "Sprite_BtnBg", "tishi" and "Label_Name" among the object's
    // direct children.
    static ButtonBuildCtrl& Attach(platform::GameObject& obj);

    // Fills the button for the building: shown only when the building's row
    // is on the current map (or inside the building the role has entered).
    void InitBuildData(int32_t nID);
    // The badge of the building's kind.
    void UpdateTiShi();
    void SetTiShi(bool bShow);
    eBuild_BuildType GetBuildType() const { return m_eBuildType; }
    int32_t GetID() const { return m_nID; }
    // Opens the building's feature through the main-city screen.
    void OnBuildButtonClick(platform::GameObject& obj);

    platform::UISprite* m_Sprite_BtnBg = nullptr;
    platform::UISprite* m_tishi = nullptr;
    platform::UILabel* m_Label_Name = nullptr;
    int32_t m_nID = 0;
    eBuild_BuildType m_eBuildType = eBuild_BuildTypeScope::eBuildType_None;

private:
    void Bind();
};

}  // namespace tolvane
