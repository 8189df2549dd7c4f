#include "frame/GameFrame.h"

#include "core/SingletonManager.h"

namespace tolvane {

void GameFrame::Update(float fElapseTime, float fCurTime) {
    auto& registry = SingletonManager::GetInstance();

    registry.SingletonsBeforeUpdate(fCurTime, fElapseTime);
    if (m_hooks.inputUpdate) m_hooks.inputUpdate(fCurTime, fElapseTime);

    registry.SingletonsUpdate(fCurTime, fElapseTime);
    if (m_hooks.windowRefresh) m_hooks.windowRefresh();
    if (m_hooks.backgroundDownloadCheck) m_hooks.backgroundDownloadCheck();

    registry.SingletonAfterUpdate(fCurTime, fElapseTime);
    if (m_hooks.isLoading && m_hooks.isLoading() && m_hooks.releaseUnusedResources) m_hooks.releaseUnusedResources();

    ++m_nFrames;
}

}  // namespace tolvane
