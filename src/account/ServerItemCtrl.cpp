#include "account/ServerItemCtrl.h"

#include "account/SelectServerLogic.h"
#include "platform/UIWidgets.h"
#include "settings/ServerListXML.h"
#include "ui/WidgetValues.h"
#include "world/Window.h"

namespace tolvane {

namespace {

platform::GameObject* Child(platform::GameObject& obj, std::string_view name) {
    platform::Transform* child = obj.transform().Find(name);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

void ServerItemCtrl::Init() {
    platform::GameObject& obj = gameObject();
    m_ServerItem = obj.GetComponent<platform::UIButton>() ? &obj : nullptr;
    m_Label_ServerName = Child(obj, "Label_ServerName");
    m_Sprite_Select = Child(obj, "Sprite_Select");
    m_Label_New = Child(obj, "Label_New");
    m_Sprite_BtnBg = Child(obj, "Sprite_BtnBg");
}

void ServerItemCtrl::InitServerData(const ServerInfo* info, bool bSelected) {
    if (!info) return;
    m_nServerID = info->nServerID;
    widget::SetLabel(m_Label_ServerName, info->strServerName);
    SetNew(info->bNew);
    SetCurSelect(bSelected);
}

void ServerItemCtrl::SetCurSelect(bool bSelected) {
    if (m_Sprite_Select) m_Sprite_Select->SetActive(bSelected);
}

void ServerItemCtrl::SetNew(bool bNew) {
    if (m_Label_New) m_Label_New->SetActive(bNew);
}

platform::GameObject* ServerItemCtrl::GetServerItemBtnObj() const { return m_ServerItem; }

void ServerItemCtrl::Button_ServerItemOnClick() {
    if (SelectServerLogic* select = Window<SelectServerLogic>()) select->TrySelect(m_nServerID);
}

}  // namespace tolvane
