#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "environment/HotKey.h"

namespace tolvane {

// The key registry. Not ticked by the singleton registry (auto-update off):
// InputMgr::Update pumps it once per frame, after the mouse registry.
class HotKeyManager : public Singleton, public StaticInstance<HotKeyManager> {
public:
    // Handles count on for the whole process: Destroy does not reset them.
    uint32_t AutoRegHotKey(bool bCtrl, bool bAlt, bool bShift, int32_t kCode, eInputKeyState eKeyState,
                           OnKey::Function FuncProcess, std::string strName);
    void Destroy() { m_mapFunHk.Clear(); }
    void PassKeyMessage(bool bPass) { m_bPass = bPass; }
    bool IsPass() const { return m_bPass; }
    void SetLastHitUI(bool bHit) { m_bLastHitUI = bHit; }
    bool LastHitUI() const { return m_bLastHitUI; }
    void SingletonBeforeUpdate(float fTime, float fDTime) override;

    int32_t Count() const { return m_mapFunHk.Count(); }
    size_t WaitingCount() const { return m_lstFunHk.size(); }
    static uint32_t LastHandle();

private:
    friend class StaticInstance<HotKeyManager>;
    HotKeyManager() : Singleton(false) {}

    bool m_bLastHitUI = false;
    bool m_bPass = false;
    DictionaryView<uint32_t, std::shared_ptr<HotKey>> m_mapFunHk;
    // Release bindings waiting for their key to go up, in the order they
    // joined; a binding is in it at most once.
    std::vector<std::shared_ptr<HotKey>> m_lstFunHk;
    std::vector<std::shared_ptr<HotKey>> lst;
};

extern template class StaticInstance<HotKeyManager>;

}  // namespace tolvane
