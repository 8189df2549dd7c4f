/*
 * Routes play and destroy requests from CutSceneMgr, given by cut name, to the TLDirector on the
 * child object of that name. The callbacks reach the manager through a weak reference to its
 * object, so they do nothing once it is gone. The static instance is a plain pointer that owns
 * nothing.
 */
#include "scripted/TLManager.h"

#include "core/DebugCustom.h"
#include "platform/GameObject.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/TLDirector.h"

namespace tolvane {

TLManager* TLManager::instance = nullptr;

namespace {
const bool kResetTLManager = platform::RegisterProcessReset(&TLManager::ResetInstanceForProcess);
}

// Only the registered manager clears the pointer; a second one going away leaves it alone.
TLManager::~TLManager() {
    if (instance == this) instance = nullptr;
}

void TLManager::Start() {
    if (!instance) instance = this;
    InstallCallbacks();
}

void TLManager::InstallCallbacks() {
    (void)kResetTLManager;
    const std::weak_ptr<platform::GameObject> self = gameObject().weak_from_this();
    const auto manager = [self]() -> TLManager* {
        const auto object = self.lock();
        return object ? object->GetComponent<TLManager>() : nullptr;
    };
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();
    cuts.SetCallbackCutPlay([manager](const std::string& strName) {
        if (TLManager* m = manager()) m->Play(strName);
    });
    cuts.SetCallbackCutStDestroy([manager](const std::string& strName) {
        if (TLManager* m = manager()) m->Destroy(strName);
    });
}

TLDirector* TLManager::FindDirector(const std::string& strName) const {
    platform::Transform* child = gameObject().transform().Find(strName);
    TLDirector* director = child ? child->gameObject().GetComponent<TLDirector>() : nullptr;
    // A copy must therefore sit under this object and bear its cut's name; otherwise the request
    // is logged and dropped.
    if (!director) DebugCustom::LogError("not found scene anim " + strName);
    return director;
}

void TLManager::Play(const std::string& strName) {
    if (TLDirector* director = FindDirector(strName)) director->Play();
}

void TLManager::Destroy(const std::string& strName) {
    // Runs the stop handling directly, so a discarded cut is also recorded as seen and its
    // entities are deleted.
    if (TLDirector* director = FindDirector(strName)) director->OnStoped();
}

TLManager& TLManager::GetInstance() {
    if (!instance) {
        const std::shared_ptr<platform::GameObject> object = platform::GameObject::Create("TLManager");
        TLManager& manager = object->AddComponent<TLManager>();
        platform::SceneObjects::Add(object);
        // Set here without relying on Start, which keeps an instance already set.
        instance = &manager;
        manager.InstallCallbacks();
    }
    return *instance;
}

void TLManager::ResetInstanceForProcess() { instance = nullptr; }

}  // namespace tolvane
