#include "environment/HotKeyManager.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// The handle counter outlives the registry object, as the handles do.
uint32_t ms_nAutoHandle = 0;

void ResetHandles() { ms_nAutoHandle = 0; }

const bool kResetHotKeyManager = platform::RegisterProcessReset(&ResetHandles);

}  // namespace

uint32_t HotKeyManager::LastHandle() { return ms_nAutoHandle; }

uint32_t HotKeyManager::AutoRegHotKey(bool bCtrl, bool bAlt, bool bShift, int32_t kCode, eInputKeyState eKeyState,
                                      OnKey::Function FuncProcess, std::string strName) {
    auto key = std::make_shared<HotKey>(bCtrl, bAlt, bShift, kCode, eKeyState);
    key->m_strName = std::move(strName);
    key->m_KeyEvent.Add(std::move(FuncProcess));
    ++ms_nAutoHandle;
    m_mapFunHk.Add(ms_nAutoHandle, std::move(key));
    return ms_nAutoHandle;
}

void HotKeyManager::SingletonBeforeUpdate(float fTime, float fDTime) {
    if (m_bPass) return;
    if (platform::Input::anyKey()) {
        // A copy: a callback may register or drop bindings.
        std::vector<std::shared_ptr<HotKey>> bindings;
        bindings.reserve(static_cast<size_t>(m_mapFunHk.Count()));
        for (const auto& pair : m_mapFunHk) bindings.push_back(pair.Value);
        for (const auto& key : bindings) {
            switch (key->IsHotKeyType()) {
                case HKT_down:
                    if (key->IsHotKeyDown()) key->KeyEvent(fTime, fDTime);
                    break;
                case HKT_hold:
                    if (key->IsHotKeyHold()) key->KeyEvent(fTime, fDTime);
                    break;
                case HKT_up:
                    // Every release binding waits as soon as any key is held,
                    // so it can fire on the frame the last key goes up.
                    if (std::find(m_lstFunHk.begin(), m_lstFunHk.end(), key) == m_lstFunHk.end())
                        m_lstFunHk.push_back(key);
                    break;
                default: break;
            }
        }
    }
    const std::vector<std::shared_ptr<HotKey>> waiting = m_lstFunHk;
    for (const auto& key : waiting) {
        if (!key->IsHotKeyUp()) continue;
        key->KeyEvent(fTime, fDTime);
        lst.push_back(key);
    }
    for (const auto& key : lst) std::erase(m_lstFunHk, key);
    lst.clear();
}

template class StaticInstance<HotKeyManager>;

}  // namespace tolvane
