#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Quaternion.h"
#include "platform/Timeline.h"
#include "platform/Vector3.h"

namespace tolvane {

class Entity;

// The director of one cut copy: it loads the entities its binds name, binds
// them, the main role and the main camera to the sequence's tracks, reports
// the copy bound to the cut-scene manager, plays when asked (deferring a
// play that comes before the binding), and at the sequence's stop records
// the cut as seen, deletes what it loaded and lets the copy go. Entity
// completions reach it through a weak reference to the copy, so one that
// arrives after the copy went does nothing.
class TLDirector final : public platform::Behaviour {
public:
    enum TrackTypeEnum : int32_t {
        eCinema = 0,
        eAnimation = 1,
        eNavMeshAgent = 2,
        eAudio = 3,
        eLight = 4,
        eControlTrack = 5,
        eTrackTypeMax = 6,
    };

    class IClipResInfo {
    public:
        virtual ~IClipResInfo() = default;
        std::string BindName;
        platform::Vector3 Pos;
        platform::Quaternion Rot = platform::Quaternion::identity;
        platform::Vector3 Scale{1.0f, 1.0f, 1.0f};
    };
    class CameraClipInfo : public IClipResInfo {};
    class ControlClipInfo : public IClipResInfo {
    public:
        std::string ResName;
    };

    struct GameResBind {
        std::string TrackName;
        TrackTypeEnum TrackType = eTrackTypeMax;
        std::string SourceResName;
        platform::Vector3 Pos;
        platform::Quaternion Rot = platform::Quaternion::identity;
        platform::Vector3 Scale{1.0f, 1.0f, 1.0f};
        std::vector<std::shared_ptr<IClipResInfo>> BindClipsInfo;
    };

    struct EntityInfo {
        int32_t ResID = 0;
        uint32_t EntityHandle = 0;
        bool Loaded = false;
    };

    std::unique_ptr<platform::Component> Clone() const override;

    // The copy was made (and so enabled): the preparation runs 0.01 s later.
    void OnCopyMade();
    void PrepareDiretor();
    void Play();
    void Stop();
    void Pause();
    void Resume();
    void OnStoped();
    void OnPlayed() {}

    static bool IsRole(const std::string& strName);
    static TrackTypeEnum GetTrackTypeEnum(const std::string& strTypeName);
    // The first output binding whose track has that name and type.
    const platform::PlayableBinding* GetPlayableBindObject(const std::string& strTrackName, TrackTypeEnum eType) const;

    platform::PlayableDirector* Director() const;

    std::string CutSceneName;
    std::vector<platform::PlayableBinding> PlayableBindings;
    std::vector<GameResBind> ResBinds;
    std::vector<EntityInfo> TrackNeedLoadEntity;
    std::vector<EntityInfo> ClipNeedLoadEntity;
    // The handles of the entities whose load finished.
    std::vector<uint32_t> LoadedEntity;
    bool GameConsistBindSeted = false;
    bool WaitToPlay = false;

private:
    void PrepareGameData();
    void OnClipResLoad(Entity& entity, std::size_t uBind);
    void OnTrackResLoad(Entity& entity, std::size_t uBind);
    void MarkLoaded(uint32_t uHandle);
    bool AllLoaded() const;
    void SetGameConsistBind();
    // Asks for an entity of the resource name; its completion comes back to
    // this director by way of the copy, if the copy is still there.
    bool RequestEntity(const std::string& strResName, const platform::Vector3& vPos, const platform::Quaternion& qRot,
                       const platform::Vector3& vScale, std::size_t uBind, bool bTrack);

    bool m_bListening = false;
};

// The pack's root component: the cut templates it ships.
class CutSceneHolder : public platform::CloneableComponent<CutSceneHolder> {
public:
    std::vector<std::shared_ptr<platform::GameObject>> CutScenes;
};

extern template class platform::CloneableComponent<CutSceneHolder>;

}  // namespace tolvane
