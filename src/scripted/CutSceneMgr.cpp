/*
 * Turns cut-scene templates into live copies and tracks each copy by name from load to
 * destruction. LoadHolder fills AllCuts, LoadCut instantiates a template from there and files a
 * record in CutsLoaded, SetGameResBinded marks that record, and PlayCut refuses until the mark is
 * set. Playing and stopping are left to the installed callbacks. Destroy drops the record and
 * parks the copy until SingletonUpdate releases it.
 */
#include "scripted/CutSceneMgr.h"

#include <utility>

#include "core/DebugCustom.h"
#include "platform/Behaviour.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "resources/Resource.h"
#include "scripted/TLDirector.h"

namespace tolvane {

void CutSceneMgr::OnResourceLoaded(Resource& res) {
    if (res.m_LoadedAsset) LoadHolder(*res.m_LoadedAsset);
}

void CutSceneMgr::LoadHolder(const platform::GameObject& root) {
    TLmanager = platform::SceneObjects::Find("TLManager");
    // The holder is read from a temporary instance, which is destroyed again at the end; AllCuts
    // keeps shared pointers to the templates it listed.
    const std::shared_ptr<platform::GameObject> copy = platform::GameObject::Instantiate(root);
    if (const CutSceneHolder* holder = copy->GetComponent<CutSceneHolder>())
        for (const auto& cut : holder->CutScenes)
            if (cut) AllCuts.Set(cut->name, cut);
    platform::GameObject::Destroy(copy);
}

bool CutSceneMgr::LoadCut(const std::string& strName, bool bPlayOnBinded) {
    if (strName.empty()) return false;
    const std::shared_ptr<platform::GameObject>* templ = AllCuts.Find(strName);
    if (!templ || !*templ) {
        DebugCustom::LogWarning("没有动画：" + strName);
        return false;
    }
    // A repeated load ends before a second copy is made, so one name has at most one recorded
    // copy.
    if (CutLoaded(strName)) return true;
    std::shared_ptr<platform::GameObject> copy = platform::GameObject::Instantiate(**templ);
    copy->name = strName;
    // The record must exist before OnCopyMade runs: a bind reported from inside that call would
    // otherwise find no entry and be dropped by SetGameResBinded.
    CutsLoaded.Set(strName, CutLoadInfo{strName, copy, false, bPlayOnBinded});
    if (const auto manager = TLmanager.lock()) copy->transform().SetParent(&manager->transform());
    if (TLDirector* director = copy->GetComponent<TLDirector>()) director->OnCopyMade();
    return true;
}

void CutSceneMgr::SetGameResBinded(const std::string& strName, bool bBinded) {
    (void)bBinded;
    CutLoadInfo* info = CutsLoaded.Find(strName);
    if (!info) return;
    info->GameResBinded = true;
    if (info->PlayOnBinded && m_CallbackCutPlay) {
        // The callback runs from a local copy, so it may replace m_CallbackCutPlay without
        // destroying the function being executed. The record is not touched after the call, as the
        // callback may remove it.
        const CallbackCutPlay play = m_CallbackCutPlay;
        play(strName);
    }
}

bool CutSceneMgr::IsAllCutGameResBinded() const {
    for (const auto& entry : CutsLoaded)
        if (!entry.Value.GameResBinded) return false;
    return true;
}

bool CutSceneMgr::PlayCut(const std::string& strName) {
    const CutLoadInfo* info = CutsLoaded.Find(strName);
    if (!info) {
        DebugCustom::LogWarning(strName + " not loaded ");
        return false;
    }
    if (!info->GameResBinded) {
        DebugCustom::LogWarning(strName + " not ready ");
        return false;
    }
    if (!m_CallbackCutPlay) return false;
    const CallbackCutPlay play = m_CallbackCutPlay;
    play(strName);
    return true;
}

bool CutSceneMgr::DestroyCut(const std::string& strName) {
    if (!CutLoaded(strName)) return false;
    if (!m_CallbackCutDestroy) {
        DebugCustom::LogWarning(strName + " not ready ");
        return false;
    }
    // This only hands the name to the callback; the record and the copy stay until Destroy is
    // called for that name.
    const CallbackCutPlay destroy = m_CallbackCutDestroy;
    destroy(strName);
    return true;
}

void CutSceneMgr::Destroy(const std::string& strName) {
    CutLoadInfo* info = CutsLoaded.Find(strName);
    if (!info) {
        DebugCustom::LogWarning(strName + " cut not loaded ");
        return;
    }
    // The copy is moved out first because Remove ends the record that info points to.
    std::shared_ptr<platform::GameObject> copy = std::move(info->Cut);
    CutsLoaded.Remove(strName);
    if (!copy) return;
    platform::GameObject::Destroy(copy);
    m_lstReleased.push_back(std::move(copy));
}

void CutSceneMgr::ClearCut() { CutsLoaded.Clear(); }

bool CutSceneMgr::IsPlaying(const std::string& strName) const {
    const CutLoadInfo* info = CutsLoaded.Find(strName);
    if (!info || !info->Cut) return false;
    const platform::PlayableDirector* director = info->Cut->GetComponent<platform::PlayableDirector>();
    // A loaded cut whose copy has no PlayableDirector counts as not playing.
    return director && director->IsPlaying();
}

std::vector<std::string> CutSceneMgr::LoadedCuts() const {
    std::vector<std::string> names;
    for (const auto& entry : CutsLoaded) names.push_back(entry.Key);
    return names;
}

std::shared_ptr<platform::GameObject> CutSceneMgr::CutCopy(const std::string& strName) const {
    const CutLoadInfo* info = CutsLoaded.Find(strName);
    return info ? info->Cut : nullptr;
}

void CutSceneMgr::SingletonUpdate(float fTime, float fDTime) {
    (void)fTime, (void)fDTime;
    // Clearing comes before the tick, so copies let go during this frame's step stay held until
    // the next update.
    m_lstReleased.clear();
    // Nothing else runs the cut copies' behaviours in this client: their
    // directors, preparations and sequences step with the manager.
    if (const auto manager = TLmanager.lock())
        platform::BehaviourLoop::Tick(*manager, platform::Time::GetInstance().deltaTime);
}

template class StaticInstance<CutSceneMgr>;

}  // namespace tolvane
