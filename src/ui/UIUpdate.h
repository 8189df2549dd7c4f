#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "ui/UIDefines.h"

namespace tolvane {

class Logic;

// Keeps the open windows in step with the player's data. Whatever changes
// the data raises m_bNeedUpdateUI; the next frame redraws the open windows
// of one fixed list, once however often the flag was raised. The server
// clock's once-a-second work lives here too: badges every fifth second (or
// at once when forced), the countdowns of open windows, and the periodic
// save of the character data.
//
// The three window lists (redraw, badges, countdowns) and the two earnings
// rows are fixed and ordered here. A row does nothing until the window that
// owns it binds its job (from its InitLogic, so the binding comes with every
// new window table): the job gets the controller registered under the row's
// id, so a window whose class is replaced (the settings window's extension)
// runs the replacing class's own method.
class UIUpdate : public StaticInstance<UIUpdate> {
public:
    using WindowJob = std::function<void(Logic&)>;

    // Which list a row belongs to.
    enum class eJobList : int32_t {
        eRefresh,    // the redraw pass, open windows only
        eAlert,      // the badge check, open windows only
        eCountdown,  // the once-a-second countdowns, open windows only
        eEarnings,   // the earnings step, whenever the controller exists
    };

    static UIUpdate& Instance() { return GetInstance(); }

    // The frame tick, right after the singleton registry's tick. Before the
    // logic hub's set-up nothing runs and raised flags wait.
    void Update(float fTime, float fElsp);
    // The redraw pass over the open windows of the list.
    void CheckUpdateUI();

    // ---- the server clock's once-a-second jobs, in the clock's order ----
    void CheckAllAlert();
    // Only when the clock was set from the server's time.
    void RefeashUI(bool bInitTime);
    void RefreshEarnings();
    void CheckSave();
    // Steps the badge counter 0 → 1 → 2 → 3 → 4 → 0; true when it wraps.
    bool CanCheck();

    // The save at quit; nothing without a main role.
    void ExitSave();
    // A map change stamps the save time, so no save falls due right after.
    void SetLastSaveTime();
    // The world input calls it when the left button is released over a
    // widget; the widget's own release handler already did the work.
    void CheckButtonUp() {}

    // Binds the job of the window's row in that list; false (and nothing is
    // bound) when the list has no row for the id. A later bind replaces.
    bool Bind(eJobList eList, eAllUIs id, WindowJob job);
    // The window ids of a list in its order.
    static const eAllUIs* Rows(eJobList eList, size_t& nCount);

    bool m_bNeedUpdateUI = false;
    int32_t m_nCheckIndex = 0;
    bool m_bNowUpdateAlert = false;
    // The local wall clock (ms) at the last save; creation counts as one.
    int64_t m_lLastSaveTime = 0;
    bool m_bNowSave = false;
    // Raised by the in-game clock at every full hour and by quest changes:
    // the scene's map colliders check their passability again (the one the
    // role is in clears it).
    bool m_bNeedMapCollider = false;

private:
    friend class StaticInstance<UIUpdate>;
    UIUpdate();

    static constexpr size_t kMaxRows = 42;
    struct JobList {
        const eAllUIs* ids = nullptr;
        size_t count = 0;
        std::array<WindowJob, kMaxRows> jobs;
    };
    JobList& List(eJobList eList);
    // Runs each bound row whose controller exists (and is open when bOpenOnly).
    static void RunRows(const JobList& list, bool bOpenOnly);
    void SaveNow();

    JobList m_Refresh;
    JobList m_Alert;
    JobList m_Countdown;
    JobList m_Earnings;
};

extern template class StaticInstance<UIUpdate>;

}  // namespace tolvane
