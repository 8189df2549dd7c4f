#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Singleton.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Lightmapping.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// Sets every module of the client up before the launch chain starts, and
// holds the persistent scene objects (cameras, lights) for the rest of the
// system. The registrations fix three orders the whole client relies on:
// which manager serves each resource type and for how long it caches, the
// order in which the registry ticks the managers every frame, and which
// network callbacks the transport uses.
//
// Registration goes through two ordered lists. An entry whose class is not in
// the client yet has no maker: it is skipped with one log line, and the
// classes join the list where their row stands.
class FogOfWar3D;
namespace platform {
class AudioSource;
}

class GameData : public StaticInstance<GameData> {
public:
    static inline const std::string GameMainLightName = "GameMainLight";
    static constexpr float kNeverUnload = -1.0f;

    // One resource type's manager with its cache time in seconds
    // (kNeverUnload: resources of the type are never unloaded).
    struct ResourceManagerEntry {
        ResType eType;
        std::string strManager;
        float fCacheTime;
        std::function<std::shared_ptr<ResourceManager>()> create;
    };
    // One update singleton under its registry name, and the set-up step run
    // right after it is registered.
    struct UpdateSingletonEntry {
        std::string strName;
        std::function<Singleton*()> get;
        std::function<void()> afterRegister;
    };

    // The registration tables, in registration order; tests put recording
    // makers into the rows that have none.
    std::vector<ResourceManagerEntry>& ResourceManagerEntries() { return m_ResourceEntries; }
    std::vector<UpdateSingletonEntry>& UpdateSingletonEntries() { return m_SingletonEntries; }

    // Loads the fight rules' texts, then InitAllModules; true.
    bool InitDataAndModule();
    // The start-up configuration, the resource managers, the update
    // singletons, the tables, the network and the rest, in this order.
    void InitAllModules();
    void ReleaseAllModules() {}

    void RegisterAllResourceInstance();
    void RegisterAllUpdateSingletons();
    void RegisterAllTables();
    void InitNetWork();
    void InitOthers();
    // What the downloading launcher reaches in the game: the network test,
    // the loading screen, the XML store, the table pack's parse state and
    // the hand-over to the rest of the launch.
    void InstallLauncherHooks();

    // Every row of the scene table into the scene manager, each map id with
    // one node of the map graph; nothing without rows.
    void ReadAllScenesData();

    // Once the login state opens: the UI camera clears depth only, the effect
    // camera clears to transparent black; then the resources are collected.
    void InitCompleted();

    // Looks the persistent objects up by name; a name not found leaves its
    // field as it was, except the follow cameras, which take the result.
    void FindGamePersistObject();

    // Copies the main UI camera's orthographic size to the tips camera and
    // the extra UI camera.
    void UpdateCameraOrthographicSize();
    void SetGameEffectCameraActive(bool bActive);
    bool GetGameMainLightIsActive() const;
    void SetGameMainLightActive() {}
    void SetUIPhotoLight(float fIntensity);

    platform::Light* GetGameMainLight() const { return m_GameMainLight.Get(); }
    // The fog of war on the main camera's object and the main audio source,
    // as the persistent objects were found.
    FogOfWar3D* GetFogOfWar() const;
    platform::AudioSource* GetGameMainAudioSource() const;
    platform::SceneCamera* GetGameMainCamera() const { return m_GameMainCamera.Get(); }
    platform::SceneCamera* GetGameMainRoleCamera() const { return m_GameMainRoleCamera.Get(); }
    const std::shared_ptr<platform::GameObject>& GetFollowCameraPrefab() const { return followCameraPrefab; }
    platform::SceneCamera* GetGameMainCamera_Layer2() const { return m_GameMainCamera_Layer2.Get(); }
    platform::SceneCamera* GetGameMainUICamera() const { return m_GameMainUICamera.Get(); }
    platform::SceneCamera* GetGamePlayerCamera() const { return m_GamePlayerCamera.Get(); }
    platform::SceneCamera* GetGameEffectCamera() const { return m_GameEffectCamera.Get(); }
    platform::Light* GetGamePlayerPointLight() const { return m_GamePlayerPointLight.Get(); }
    platform::SceneCamera* GetGameUITipsCamera() const { return m_GameUITipsCamera.Get(); }
    platform::SceneCamera* GetGameUINsxCamera() const { return m_GameUINsxCamera.Get(); }
    platform::SceneCamera* GetGameMainMinimapCamera() const { return m_GameMinimapCamera.Get(); }
    const std::shared_ptr<platform::GameObject>& GetGameMainUI() const { return m_GameUI; }
    const std::shared_ptr<platform::GameObject>& GetGameEditorUI() const { return m_EditorUI; }
    void SetGameMainUI(std::shared_ptr<platform::GameObject> ui) { m_GameUI = std::move(ui); }
    void SetGameEditorUI(std::shared_ptr<platform::GameObject> ui) { m_EditorUI = std::move(ui); }
    void SetGameMainCamera(platform::SceneCamera* camera) { m_GameMainCamera = CameraRef(camera); }
    void SetGameMainUICamera(platform::SceneCamera* camera) { m_GameMainUICamera = CameraRef(camera); }
    void SetGameMainRoleCamera(platform::SceneCamera* camera) { m_GameMainRoleCamera = CameraRef(camera); }

    // The light maps of the select screen and of the login screen, one
    // record per texture of their necessary light-map resources.
    std::vector<platform::LightmapData> m_lmDataSet;
    std::vector<platform::LightmapData> m_lmLoginDataSet;

    // ---- the fog of war; body in GameDataFog.cpp ----
    // Enables or disables the fog component of the main camera's object and
    // passes both flags to it, sizes its brush by the main role's view, then
    // lets the monsters' head-up displays follow the fog; nothing without the
    // component.
    void ChangeFogOfWar(bool bShow, bool bFightToExplore);
    // The world entry lands on an explore or building map: the fog keeps the
    // first-entry flag for its first refresh. Nothing without the fog.
    void ChangeFristEnterWorldIsExporeMap(bool bExplore);

private:
    friend class StaticInstance<GameData>;
    GameData();

    std::vector<ResourceManagerEntry> m_ResourceEntries;
    std::vector<UpdateSingletonEntry> m_SingletonEntries;

    // A camera held through its object, so a destroyed object leaves the
    // field empty instead of dangling.
    class CameraRef {
    public:
        CameraRef() = default;
        explicit CameraRef(platform::SceneCamera* camera) {
            if (camera && camera->hasGameObject()) m_object = camera->gameObject().weak_from_this();
        }
        platform::SceneCamera* Get() const {
            const auto object = m_object.lock();
            return object ? object->GetComponent<platform::SceneCamera>() : nullptr;
        }

    private:
        std::weak_ptr<platform::GameObject> m_object;
    };

    // A component held through its object, like CameraRef.
    template <class T>
    class ComponentRef {
    public:
        ComponentRef() = default;
        explicit ComponentRef(const std::shared_ptr<platform::GameObject>& object) : m_object(object) {}
        T* Get() const {
            const auto object = m_object.lock();
            return object ? object->GetComponent<T>() : nullptr;
        }

    private:
        std::weak_ptr<platform::GameObject> m_object;
    };

    platform::LightHandle m_GameMainLight;
    CameraRef m_GameMainCamera;
    ComponentRef<FogOfWar3D> m_FogOfWar;
    ComponentRef<platform::AudioSource> m_GameMainAudioSource;
    CameraRef m_GameMainRoleCamera;
    std::shared_ptr<platform::GameObject> followCameraPrefab;
    CameraRef m_GameMainCamera_Layer2;
    CameraRef m_GameMainUICamera;
    CameraRef m_GamePlayerCamera;
    CameraRef m_GameEffectCamera;
    platform::LightHandle m_GamePlayerPointLight;
    CameraRef m_GameUITipsCamera;
    CameraRef m_GameUINsxCamera;
    CameraRef m_GameMinimapCamera;
    platform::LightHandle m_UIPhotoLight;
    std::shared_ptr<platform::GameObject> m_GameUI;
    std::shared_ptr<platform::GameObject> m_EditorUI;
};

extern template class StaticInstance<GameData>;

}  // namespace tolvane
