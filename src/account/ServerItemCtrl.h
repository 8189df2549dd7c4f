#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

struct ServerInfo;

// One row of the server list: the server's name, its new mark and the
// selection mark; a tap asks the server choice to mark it.
class ServerItemCtrl : public platform::Component {
public:
    // Takes the row's own button and its direct children by name; a child
    // that is missing leaves its setter without effect.
    void Init();

    void InitServerData(const ServerInfo* info, bool bSelected);
    void SetCurSelect(bool bSelected);
    void SetNew(bool bNew);
    platform::GameObject* GetServerItemBtnObj() const;
    void Button_ServerItemOnClick();

    platform::GameObject* m_ServerItem = nullptr;
    platform::GameObject* m_Label_ServerName = nullptr;
    platform::GameObject* m_Sprite_Select = nullptr;
    platform::GameObject* m_Label_New = nullptr;
    platform::GameObject* m_Sprite_BtnBg = nullptr;
    int32_t m_nServerID = 0;
};

}  // namespace tolvane
