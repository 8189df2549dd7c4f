#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"

namespace tolvane {

class Resource;

// The cut scenes of the pack: a template becomes a live copy on request (a
// load), the copy's director binds it and reports it bound, and it plays
// through the installed play callback once bound. A stopped or discarded
// copy is recorded as seen and destroyed. Cut names are matched exactly.
class CutSceneMgr : public Singleton, public StaticInstance<CutSceneMgr> {
public:
    using CallbackCutPlay = std::function<void(const std::string&)>;

    struct CutLoadInfo {
        std::string CutName;
        std::shared_ptr<platform::GameObject> Cut;
        bool GameResBinded = false;
        bool PlayOnBinded = false;
    };

    CutSceneMgr() : Singleton(true) {}
    static CutSceneMgr& Instance() { return GetInstance(); }

    void OnResourceLoaded(Resource& res);
    // Takes the templates of a pack root.
    void LoadHolder(const platform::GameObject& root);
    // False for an empty or unknown name; true for a cut loaded now or
    // before (which changes nothing then, not even its play-on-bind flag).
    bool LoadCut(const std::string& strName, bool bPlayOnBinded);
    void SetGameResBinded(const std::string& strName, bool bBinded);
    // True when every loaded cut is bound (and when none is loaded).
    bool IsAllCutGameResBinded() const;
    bool PlayCut(const std::string& strName);
    bool DestroyCut(const std::string& strName);
    // Forgets the load record and lets the copy go.
    void Destroy(const std::string& strName);
    // Forgets every load record; the copies stay where they are.
    void ClearCut();
    bool CutLoaded(const std::string& strName) const { return CutsLoaded.ContainsKey(strName); }
    bool IsPlaying(const std::string& strName) const;
    void SetCallbackCutPlay(CallbackCutPlay callback) { m_CallbackCutPlay = std::move(callback); }
    void SetCallbackCutStDestroy(CallbackCutPlay callback) { m_CallbackCutDestroy = std::move(callback); }
    // The names loaded, in load order.
    std::vector<std::string> LoadedCuts() const;
    // The live copy of a loaded cut; none when not loaded.
    std::shared_ptr<platform::GameObject> CutCopy(const std::string& strName) const;

    // Copies let go are released here, on the frame after (the copy may be
    // ending inside one of its own calls); then the copies under the
    // TLManager step one frame.
    void SingletonUpdate(float fTime, float fDTime) override;

    DictionaryView<std::string, std::shared_ptr<platform::GameObject>> AllCuts;
    DictionaryView<std::string, CutLoadInfo> CutsLoaded;
    std::weak_ptr<platform::GameObject> TLmanager;
    CallbackCutPlay m_CallbackCutPlay;
    CallbackCutPlay m_CallbackCutDestroy;

private:
    std::vector<std::shared_ptr<platform::GameObject>> m_lstReleased;
};

extern template class StaticInstance<CutSceneMgr>;

}  // namespace tolvane
