#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "creatures/BiologyUI.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// The name plate of a head-up display: the name with its colour and master
// name, a title (text, picture or animated texture), a battlefield icon, a
// row of status pictures and a row of status-effect icons. Every operation
// does nothing for a widget the plate lacks.
class UISceneCreatureNameCtrl : public platform::Component {
public:
    // A copy of the template's plate binds its own children when it wakes.
    std::unique_ptr<platform::Component> Clone() const override;

    // Binds the widgets below the component's object by their template
    // names; the name object takes the component's object name, goes under
    // the name parent with unit scale, and its label becomes the name label.
    void Awake();
    bool IsAwake() const { return m_bAwake; }

    // Hides the name, master name, item, the three title widgets, the
    // battlefield icon, both frames and every status-effect sprite.
    void Reuse();

    void CreateCreatureName(const std::string& name, const std::string& color, platform::Vector3 pos);
    void ChangeCreatureName(const std::string& name);
    void ChangeCreatureName(const std::string& name, const std::string& color);
    void SetNameColor(const std::string& color);
    void SetNameColor(float r, float g, float b, float a);
    void SetNameScale(int32_t size);
    void CreateMasterName(const std::string& name, const std::string& color, platform::Vector3 pos);
    void CreateTitle(const std::string& title, bool bPic, bool bInBattle, bool bTexture);
    void UpdateTitlePos();
    void HideTitle(bool hide) { SetWidgetActive(m_frame_repute, !hide); }
    void HideStatus(bool hide) { SetWidgetActive(m_frame_status, !hide); }
    bool IsShowStatus() const { return IsWidgetActive(m_frame_status); }
    void SetStatusPic(int32_t index, const std::string& spriteName, bool visible);
    void ShowStatusEff(bool show) { SetWidgetActive(m_frame_statusEff, show); }
    bool IsShowStatusEff() const { return IsWidgetActive(m_frame_statusEff); }
    void SetStatusEffPic(const std::string& spriteName);
    void ClearStateEffect();
    void SetBattleIcon(bool visible) { SetWidgetActive(m_pic_battlefield, visible); }
    // A setter despite its name: the name parent's object shows or hides.
    void IsShowName(bool show);
    bool NameParentShown() const;
    // Sets the label text of that object.
    static void UpdatePlayerNameInfo(platform::GameObject& obj, const std::string& text);

    WidgetRef m_nameGO;
    WidgetRef m_masterName;
    WidgetRef m_nameParent;
    WidgetRef m_frame_repute;
    WidgetRef m_text_repute;
    WidgetRef m_texture_repute;
    WidgetRef m_pic_repute;
    WidgetRef m_pic_battlefield;
    WidgetRef m_frame_status;
    std::vector<WidgetRef> m_pic_status;
    WidgetRef m_frame_statusEff;
    std::vector<WidgetRef> m_pic_statusEff;
    WidgetRef item;
    WidgetRef m_nameText;
    std::string m_nameColor;
    int32_t offset = 5;
    int32_t offset1 = 60;
    std::string CreatureName;
    int32_t tmpscale = 0;

private:
    bool m_bAwake = false;
};

}  // namespace tolvane
