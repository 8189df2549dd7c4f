#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "ui/Logic.h"
#include "ui/UIDefines.h"

namespace tolvane {

// The window table: one controller for every window id, made in ascending id
// order, bound to its root and hidden. The logic hub owns the one table;
// other code reaches it through the hub. Every walk goes in ascending id
// order.
//
// Which class serves an id is decided by the maker that the window's own
// folder module installed (SetLogicMaker); an id without a maker gets a
// plain Logic with that id (bound, hidden, ticked). The settings window (34)
// is made the same way: no class is looked up in a downloaded module, so no
// downloaded code can stand in for a window.
class AllUIDefines {
public:
    using LogicMaker = std::function<std::shared_ptr<Logic>()>;

    AllUIDefines();

    std::shared_ptr<Logic> GetLogic(eAllUIs id) const;
    // The window name, or "" for an id without a window.
    std::string GetName(eAllUIs id) const;
    // The id of the window of that name; eUI_None for "" or an unknown name.
    eAllUIs GetType(const std::string& name) const;
    // Hides src and shows target; false (and nothing changes) when either
    // has no controller.
    bool ChangeTo(eAllUIs src, eAllUIs target);
    // SetVisible(false) for every controller; each decides for itself.
    void CloseAllUI();
    // UpdateUI of every controller, open or not.
    void Update(float fTime, float fDTime);
    void ClearUIData();

    const DictionaryView<eAllUIs, std::string>& Names() const { return m_dic; }
    const DictionaryView<eAllUIs, std::shared_ptr<Logic>>& Logics() const { return m_dicLogics; }

    // The controller the table makes for the id. Each folder's module puts
    // its windows' makers in (a test may put its own in after them); every
    // maker is cleared at process reset.
    static std::shared_ptr<Logic> CreateLogic(eAllUIs id);
    static void SetLogicMaker(eAllUIs id, LogicMaker maker);
    static void ResetLogicMakers();

private:
    void RegisterAllLogics();

    DictionaryView<eAllUIs, std::string> m_dic;
    DictionaryView<eAllUIs, std::shared_ptr<Logic>> m_dicLogics;
};

}  // namespace tolvane
