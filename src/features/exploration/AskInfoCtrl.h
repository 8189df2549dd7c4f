#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/GameObject.h"
#include "tables/NpcRecords.h"

namespace tolvane {

// One list button of the NPC panel and of the NPC dialogue: its title, its
// background and the quest mark, and the entry it stands for.
class AskInfoCtrl : public platform::CloneableComponent<AskInfoCtrl> {
public:
    // Binds the cell's direct children by name.
    void Bind();

    // The panel's entries: an operation is titled by its row's name, a hero
    // event by string 873, the others by their quest row's options; only a
    // quest carries the quest mark.
    void UpdateData(const CNpcEventInfo* pInfo);
    // The dialogue's quest choice, found by its quest id.
    void UpdateData(int32_t nQuestID);
    // The dialogue's operation choice.
    void UpdateTaskOpe(int32_t nOpeID);

    const CNpcEventInfo* GetNpcEvent() const { return _pNpcEvent ? &*_pNpcEvent : nullptr; }
    int32_t GetNpcEventID() const { return _pNpcEvent ? _pNpcEvent->m_nID : 0; }

    std::weak_ptr<platform::GameObject> m_Sprite_BtnBg;
    std::weak_ptr<platform::GameObject> m_Label_Title;
    std::weak_ptr<platform::GameObject> m_Sprite_Quest;

    std::optional<CNpcEventInfo> _pNpcEvent;
    int32_t OpeID = 0;
    // The entry is an operation of a dialogue line, not a quest choice.
    bool IsTaskOpe() const { return m_bIsNpcOpe; }
    bool m_bIsNpcOpe = false;
};

extern template class platform::CloneableComponent<AskInfoCtrl>;

}  // namespace tolvane
