/*
 * Shows one server as a list row and passes its tap on to SelectServerLogic with the stored server
 * id. Init has to run before InitServerData, because the setters leave out widgets that have not
 * been found.
 */
#include "account/ServerItemCtrl.h"

#include "account/SelectServerLogic.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "settings/ServerListXML.h"
#include "ui/WidgetValues.h"
#include "world/Window.h"

namespace tolvane {

void ServerItemCtrl::Init() {
    platform::GameObject& obj = gameObject();
    // Without a UIButton on the row itself this stays null, and SelectServerLogic then registers
    // no tap for it.
    m_ServerItem = obj.GetComponent<platform::UIButton>() ? &obj : nullptr;
    m_Label_ServerName = platform::FindDirectChild(obj, "Label_ServerName");
    m_Sprite_Select = platform::FindDirectChild(obj, "Sprite_Select");
    m_Label_New = platform::FindDirectChild(obj, "Label_New");
    m_Sprite_BtnBg = platform::FindDirectChild(obj, "Sprite_BtnBg");
}

void ServerItemCtrl::InitServerData(const ServerInfo* info, bool bSelected) {
    // Null data leaves the row's id, name and marks as they were.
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
