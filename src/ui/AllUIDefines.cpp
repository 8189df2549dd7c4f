/*
 * Keeps one name and one controller per window id and passes calls such as update, clear and close
 * on to the controllers. Makers live in a process-wide array outside the table, and the
 * constructor consults them through CreateLogic. A maker must therefore be installed before the
 * table is built; installing one later leaves the existing controllers as they are.
 */
#include "ui/AllUIDefines.h"

#include <array>

#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// A local static is built on first use, so a maker can be installed even while other static
// objects are still being initialised.
std::array<AllUIDefines::LogicMaker, static_cast<size_t>(eAllUIs::eUI_Max)>& Makers() {
    static std::array<AllUIDefines::LogicMaker, static_cast<size_t>(eAllUIs::eUI_Max)> makers;
    return makers;
}

const bool kResetAllUIDefines = platform::RegisterProcessReset(&AllUIDefines::ResetLogicMakers);

// Both ends are excluded: 0 and eUI_Max have no maker slot that can be used, and the check keeps a
// negative id from becoming a huge array index.
bool InRange(eAllUIs id) {
    return static_cast<int32_t>(id) > 0 && static_cast<int32_t>(id) < static_cast<int32_t>(eAllUIs::eUI_Max);
}

}  // namespace

std::shared_ptr<Logic> AllUIDefines::CreateLogic(eAllUIs id) {
    if (InRange(id))
        if (const LogicMaker& maker = Makers()[static_cast<size_t>(id)]) return maker();
    return std::make_shared<Logic>(id);
}

void AllUIDefines::SetLogicMaker(eAllUIs id, LogicMaker maker) {
    if (InRange(id)) Makers()[static_cast<size_t>(id)] = std::move(maker);
}

void AllUIDefines::ResetLogicMakers() {
    for (LogicMaker& maker : Makers()) maker = nullptr;
}

// CloseAllUI comes last because it walks the controllers that RegisterAllLogics has just added.
AllUIDefines::AllUIDefines() {
    for (const UIWindowName& window : kAllUIWindows) m_dic.Add(window.id, std::string(window.name));
    RegisterAllLogics();
    CloseAllUI();
}

void AllUIDefines::RegisterAllLogics() {
    for (const UIWindowName& window : kAllUIWindows) {
        if (m_dicLogics.ContainsKey(window.id)) continue;
        std::shared_ptr<Logic> logic = CreateLogic(window.id);
        // A maker may return null. Such an id stays out of the dictionary, so the walks can call
        // every entry without a null check, and ChangeTo refuses that id.
        if (!logic) continue;
        logic->InitLogic(std::string(window.name));
        m_dicLogics.Add(window.id, std::move(logic));
    }
}

std::shared_ptr<Logic> AllUIDefines::GetLogic(eAllUIs id) const {
    const auto* logic = m_dicLogics.Find(id);
    return logic ? *logic : nullptr;
}

std::string AllUIDefines::GetName(eAllUIs id) const {
    const auto* name = m_dic.Find(id);
    return name ? *name : std::string();
}

eAllUIs AllUIDefines::GetType(const std::string& name) const {
    if (name.empty()) return eAllUIs::eUI_None;
    for (const auto& entry : m_dic)
        if (entry.Value == name) return entry.Key;
    return eAllUIs::eUI_None;
}

bool AllUIDefines::ChangeTo(eAllUIs src, eAllUIs target) {
    const auto from = GetLogic(src);
    const auto to = GetLogic(target);
    if (!from || !to) return false;
    // Both controllers are known to exist before either is touched. Hiding comes first, so with
    // src equal to target the last call still shows the window.
    from->SetVisible(false);
    to->SetVisible(true);
    return true;
}

// Nothing adds to or removes from the table after it is made, so the walks
// below run in place even when a controller reaches back into the table.
void AllUIDefines::CloseAllUI() {
    for (const auto& entry : m_dicLogics) entry.Value->SetVisible(false);
}

void AllUIDefines::Update(float fTime, float fDTime) {
    for (const auto& entry : m_dicLogics) entry.Value->UpdateUI(fTime, fDTime);
}

void AllUIDefines::ClearUIData() {
    for (const auto& entry : m_dicLogics) entry.Value->ClearUIData();
}

}  // namespace tolvane
