/*
 * Keeps toy records by id and switches named scene doors by sending them a message, logging
 * whether the door was found.
 */
#include "environment/CToyMgr.h"

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "platform/Behaviour.h"
#include "platform/SceneObjects.h"

namespace tolvane {

bool CToyMgr::AddCfgData(std::shared_ptr<CToy_Cfg> pCfg) {
    if (!pCfg || m_dicToyCfgData.ContainsKey(pCfg->m_ustID)) return false;
    // Read before the move: within one call, the pointer could already be emptied when the id is
    // taken from it.
    const uint16_t id = pCfg->m_ustID;
    m_dicToyCfgData.Add(id, std::move(pCfg));
    return true;
}

std::shared_ptr<CToy_Cfg> CToyMgr::GetToyCfg(uint16_t ustID) const {
    const auto* found = m_dicToyCfgData.Find(ustID);
    return found ? *found : nullptr;
}

void CToyMgr::Door(const std::string& strObjName, const std::string& strParam) {
    const auto door = platform::SceneObjects::Find(strObjName);
    if (!door) {
        DebugCustom::LogError(FormatComposite("MapTrap:Door[{0}] Action[{1}] Fail:NoFindObj", {strObjName, strParam}));
        return;
    }
    // The comparison is exact, so "open" sends false and everything else, even "Open", sends true.
    platform::BehaviourLoop::SendMessage(*door, "SetActiveAndCollider", strParam != "open");
    DebugCustom::Log(FormatComposite("MapTrap:Door[{0}] Action[{1}] Success.", {strObjName, strParam}));
}

void CToyMgr::Broken(int32_t nEventID, const std::string& strParam) {
    (void)nEventID;
    (void)strParam;
}

void CToyMgr::Trap_SendEvent(int32_t nScriptID) { CToyNet::Instance().ReqToyEvent(nScriptID); }

template class StaticInstance<CToyNet>;

template class StaticInstance<CToyMgr>;

}  // namespace tolvane
