#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "environment/MouseState.h"

namespace tolvane {

// The mouse registry. Not ticked by the singleton registry (auto-update
// off): InputMgr::Update pumps it once per frame, before the key registry.
class MouseStateManager : public Singleton, public StaticInstance<MouseStateManager> {
public:
    // Handles are counted apart from the key registry's and continue after
    // Destroy.
    uint32_t AutoRegMouseState(bool bLeft, bool bRight, bool bZoom, eInputMouseState eMsState,
                               OnMouse::Function ProcessFunction, std::string strDebug);
    // An unregistered handle is ignored.
    void UnRegMouseState(uint32_t iHandle) { m_mapFunMouse.Remove(iHandle); }
    void Destroy() { m_mapFunMouse.Clear(); }
    void PassMouseMessage(bool bPass) { m_bPass = bPass; }
    bool IsPass() const { return m_bPass; }
    void SingletonBeforeUpdate(float fTime, float fDTime) override;

    int32_t Count() const { return m_mapFunMouse.Count(); }
    std::shared_ptr<MouseState> Find(uint32_t iHandle) const;
    static uint32_t LastHandle();

private:
    friend class StaticInstance<MouseStateManager>;
    MouseStateManager() : Singleton(false) {}

    bool m_bPass = false;
    DictionaryView<uint32_t, std::shared_ptr<MouseState>> m_mapFunMouse;
};

extern template class StaticInstance<MouseStateManager>;

}  // namespace tolvane
