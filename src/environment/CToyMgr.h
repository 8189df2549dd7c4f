#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"

namespace tolvane {

class MsgBase;

enum emTig : int32_t { emTG_Collision = 1, emTG_Passive = 2, emTG_ManualControl = 3, emTG_Max = 4 };
enum emToyD : int32_t { emTD_Map = 1, emTD_UI = 2, emTD_Max = 3 };

// A toy's configuration record: how it is set off, where its event shows,
// and its server and client scripts.
struct CToy_Cfg {
    uint16_t m_ustID = 0;
    emTig m_emTrigger = emTG_Max;
    emToyD m_emEventD = emTD_Max;
    std::string m_strScript_S;
    std::string m_strScript_C;
};

// The toy records by id and the named map actions of the scenes.
class CToyMgr : public StaticInstance<CToyMgr> {
public:
    static CToyMgr& Instance() { return GetInstance(); }

    // False for null or an id already held; the first record stays.
    bool AddCfgData(std::shared_ptr<CToy_Cfg> pCfg);
    bool ToyIsExist(uint16_t ustID) const { return m_dicToyCfgData.ContainsKey(ustID); }
    // Null when absent.
    std::shared_ptr<CToy_Cfg> GetToyCfg(uint16_t ustID) const;
    void ClearCfgData() { m_dicToyCfgData.Clear(); }
    bool AddToyGB(platform::GameObject* pObj) {
        (void)pObj;
        return false;
    }
    static bool CheckTigger(int32_t nType) { return nType >= emTG_Collision && nType <= emTG_ManualControl; }
    static bool CheckToyD(int32_t nKind) { return nKind == emTD_Map || nKind == emTD_UI; }

    // "open" deactivates the named active door with its collider; any other
    // parameter keeps it active with its collider enabled.
    void Door(const std::string& strObjName, const std::string& strParam);
    void Broken(int32_t nEventID, const std::string& strParam);
    void Elevator(int32_t nEventID, const std::string& strParam) {
        (void)nEventID;
        (void)strParam;
    }
    void MonsterDead(const std::string& strMonsterName) { (void)strMonsterName; }
    void MonsterDead_ClientAI() {}
    void Trap_SendEvent(int32_t nScriptID);

    DictionaryView<uint16_t, std::shared_ptr<CToy_Cfg>> m_dicToyCfgData;
};

// The toys' channel to the server. Toy events are not reported, and no toy
// message is handled.
class CToyNet : public StaticInstance<CToyNet> {
public:
    static CToyNet& Instance() { return GetInstance(); }
    void ReqToyEvent(int32_t nScriptID) { (void)nScriptID; }
    bool ProcessMsg(const MsgBase* msg) const { return msg != nullptr; }
};

extern template class StaticInstance<CToyNet>;

extern template class StaticInstance<CToyMgr>;

}  // namespace tolvane
