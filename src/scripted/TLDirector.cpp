/*
 * Carries one cut copy from its making to its removal in a fixed order. PrepareDiretor takes the
 * sequence's outputs and requests the entities; each completion marks its handle and binds its own
 * object to a track or clip. Once no listed entity is pending, SetGameConsistBind adds the main
 * role and the camera and opens the way for Play, which until then only leaves a note in
 * WaitToPlay. OnStoped empties the entity lists and resets both flags. A completion may arrive
 * inside the request itself, so the handle lists are written with both orders in mind.
 */
#include "scripted/TLDirector.h"

#include <algorithm>
#include <any>
#include <utility>

#include "character/CharInfo.h"
#include "character/OtherDataInfo.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "resources/ResInfo.h"
#include "resources/ResInfosResource.h"
#include "resources/Resource.h"
#include "scene/DynamicEntity.h"
#include "scene/Entity.h"
#include "scene/EntityBaseInfo.h"
#include "scene/EntityManager.h"
#include "scripted/CutSceneMgr.h"

namespace tolvane {

namespace {

constexpr float kPrepareDelay = 0.01f;

// Prefers the info held by the loaded resource and falls back to the resource table, looked up by
// the id in the entity's base info. The result is empty when neither has an entry.
std::string ResNameOf(const Entity& entity) {
    if (const auto& res = entity.GetRes(); res && res->m_resInfo) return res->m_resInfo->strName;
    const auto& info = entity.GetEntityBaseInfo();
    const auto entry = info ? ResInfosResource::GetResInfo(static_cast<int64_t>(info->m_nResID)) : nullptr;
    return entry ? entry->strName : std::string();
}

}  // namespace

std::unique_ptr<platform::Component> TLDirector::Clone() const {
    // The authored binds travel with the copy; everything loaded is its own.
    auto copy = std::make_unique<TLDirector>();
    copy->enabled = enabled;
    copy->CutSceneName = CutSceneName;
    // The vector is copied, but its BindClipsInfo elements are shared pointers, so the copies
    // point at the same clip infos; changing one through a copy changes it for all of them. Lists
    // and flags left out here start at their defaults, so the copy requests its own entities and
    // registers its own handlers.
    copy->ResBinds = ResBinds;
    return copy;
}

// Looked up at each call and not kept. Null while the component has no object or the object has no
// director, so callers test the result.
platform::PlayableDirector* TLDirector::Director() const {
    return hasGameObject() ? gameObject().GetComponent<platform::PlayableDirector>() : nullptr;
}

// Matches the text anywhere in the name, not just at its start. Such names are never requested as
// entities: SetGameConsistBind uses the live main role for them.
bool TLDirector::IsRole(const std::string& strName) { return strName.find("GameObjs_MainRole") != std::string::npos; }

// Names are compared exactly, and one not listed gives eTrackTypeMax.
TLDirector::TrackTypeEnum TLDirector::GetTrackTypeEnum(const std::string& strTypeName) {
    if (strTypeName == "CinemachineTrack") return eCinema;
    if (strTypeName == "AudioTrack") return eAudio;
    if (strTypeName == "NavMeshAgentControlTrack") return eNavMeshAgent;
    if (strTypeName == "AnimationTrack") return eAnimation;
    if (strTypeName == "ControlTrack") return eControlTrack;
    return eTrackTypeMax;
}

// Both name and type must match, since tracks of different types may share a name. The pointer
// leads into PlayableBindings and is good only until that list is changed, as PrepareDiretor does.
const platform::PlayableBinding* TLDirector::GetPlayableBindObject(const std::string& strTrackName,
                                                                   TrackTypeEnum eType) const {
    for (const platform::PlayableBinding& binding : PlayableBindings)
        if (binding.sourceObject && binding.sourceObject->name == strTrackName &&
            GetTrackTypeEnum(binding.typeName) == eType)
            return &binding;
    return nullptr;
}

void TLDirector::OnCopyMade() {
    // Keeps the sequence from starting by itself before its tracks are bound; Play decides when it
    // starts.
    if (platform::PlayableDirector* director = Director()) director->playOnAwake = false;
    Invoke([this] { PrepareDiretor(); }, kPrepareDelay);
}

void TLDirector::PrepareDiretor() {
    PlayableBindings.clear();
    // The agents are switched off and on again, so that each one takes its
    // place on the mesh afresh.
    std::vector<platform::GameObject*> agents;
    // The objects are collected first and switched afterwards, so the walk does not run over a
    // hierarchy whose active states are changing.
    gameObject().ForEachInHierarchy([&](platform::GameObject& object) {
        if (object.GetComponent<platform::NavMeshAgent>()) agents.push_back(&object);
    });
    for (platform::GameObject* object : agents) object->SetActive(false);
    for (platform::GameObject* object : agents) object->SetActive(true);
    platform::PlayableDirector* director = Director();
    // Must come before PrepareGameData: an entity that completes during the request looks up its
    // track in this list.
    if (director) PlayableBindings = director->outputs();
    PrepareGameData();
    // The handlers are added once per component, so preparing again does not make one stop run
    // OnStoped twice.
    if (director && !m_bListening) {
        m_bListening = true;
        // The handlers are stored in a component of this same object. A strong reference would
        // make the object keep itself alive, so they hold a weak one and find the director again
        // when called.
        const std::weak_ptr<platform::GameObject> copy = gameObject().weak_from_this();
        const auto self = [copy]() -> TLDirector* {
            const auto object = copy.lock();
            return object ? object->GetComponent<TLDirector>() : nullptr;
        };
        director->stopped.push_back([self](platform::PlayableDirector&) {
            if (TLDirector* d = self()) d->OnStoped();
        });
        director->played.push_back([self](platform::PlayableDirector&) {
            if (TLDirector* d = self()) d->OnPlayed();
        });
    }
}

bool TLDirector::RequestEntity(const std::string& strResName, const platform::Vector3& vPos,
                               const platform::Quaternion& qRot, const platform::Vector3& vScale, std::size_t uBind,
                               bool bTrack) {
    const std::shared_ptr<ResInfo> entry = ResInfosResource::GetResInfo(strResName, true);
    if (!entry) return false;
    const ResType eRes = ResInfo::PrefixString2Type(strResName);
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_nResID = entry->nResID;
    info->m_eResType = eRes;
    // The bind's index travels with the request; the completion handler uses its own captured copy
    // to find the bind again.
    info->m_UserObject = uBind;
    info->m_bStatic = false;
    info->m_vPos = vPos;
    info->m_vRotate = qRot;
    info->m_vScale = vScale;
    const std::weak_ptr<platform::GameObject> copy = gameObject().weak_from_this();
    auto notify = [copy, uBind, bTrack](Entity& entity, const std::any&) {
        const auto object = copy.lock();
        TLDirector* director = object ? object->GetComponent<TLDirector>() : nullptr;
        if (!director) return;
        if (bTrack) director->OnTrackResLoad(entity, uBind);
        else director->OnClipResLoad(entity, uBind);
    };
    const uint32_t uHandle = EntityManager::CreateEntity(EntityManager::GetEntityTypeByResType(eRes), notify, info);
    // A completion inside CreateEntity finds no list entry to mark, as the entry is added only
    // below. Say handle 7 completes there: MarkLoaded just puts 7 into LoadedEntity, this search
    // finds it, and the entry starts as loaded. Without the search it would stay pending and hold
    // back the binding.
    const bool bEarly = std::find(LoadedEntity.begin(), LoadedEntity.end(), uHandle) != LoadedEntity.end();
    (bTrack ? TrackNeedLoadEntity : ClipNeedLoadEntity)
        .push_back({static_cast<int32_t>(entry->nResID), uHandle, bEarly});
    return true;
}

void TLDirector::PrepareGameData() {
    bool bRequested = false;
    for (std::size_t uBind = 0; uBind < ResBinds.size(); ++uBind) {
        const GameResBind& bind = ResBinds[uBind];
        for (const auto& clip : bind.BindClipsInfo) {
            // Skips null clips, unnamed ones and those of the main role, and requests no clip
            // entity while the resource table is not loaded.
            if (!clip || IsRole(clip->BindName) || !ResInfosResource::HasLoaded() || clip->BindName.empty()) continue;
            // The |= form calls RequestEntity each time; a short-circuiting || with bRequested on
            // its left would stop requesting after the first success.
            bRequested |= RequestEntity(clip->BindName, clip->Pos, clip->Rot, clip->Scale, uBind, false);
        }
        if (!bind.SourceResName.empty() && !IsRole(bind.TrackName) &&
            ResInfosResource::GetResInfo(bind.SourceResName, true))
            bRequested |= RequestEntity(bind.SourceResName, bind.Pos, bind.Rot, bind.Scale, uBind, true);
    }
    // Binds at once when nothing was requested or everything completed during the loop. Otherwise
    // the last pending completion does it.
    if (!bRequested || AllLoaded()) SetGameConsistBind();
}

void TLDirector::MarkLoaded(uint32_t uHandle) {
    for (auto* list : {&TrackNeedLoadEntity, &ClipNeedLoadEntity}) {
        const auto it = std::find_if(list->begin(), list->end(),
                                     [uHandle](const EntityInfo& info) { return info.EntityHandle == uHandle; });
        if (it != list->end()) it->Loaded = true;
    }
    // Recorded even when no entry matched, because RequestEntity reads this list to detect an
    // early completion.
    LoadedEntity.push_back(uHandle);
}

bool TLDirector::AllLoaded() const {
    const auto loaded = [](const EntityInfo& info) { return info.Loaded; };
    // Empty lists count as loaded, which is why the completion handlers also check that something
    // was listed.
    return std::all_of(TrackNeedLoadEntity.begin(), TrackNeedLoadEntity.end(), loaded) &&
           std::all_of(ClipNeedLoadEntity.begin(), ClipNeedLoadEntity.end(), loaded);
}

void TLDirector::OnClipResLoad(Entity& entity, std::size_t uBind) {
    if (uBind >= ResBinds.size()) return;
    // Read before marking. When the first request completes inside CreateEntity both lists are
    // still empty and AllLoaded would be true, so without this flag the binding would run with
    // later binds not yet requested. PrepareGameData's closing test covers that case.
    const bool bPending = !TrackNeedLoadEntity.empty() || !ClipNeedLoadEntity.empty();
    MarkLoaded(entity.GetEntityHandle());
    const std::shared_ptr<platform::GameObject>& object = entity.GetObject();
    if (object) {
        if (const auto& info = entity.GetEntityBaseInfo()) object->transform().localScale = info->m_vScale;
        // A control clip switches it on while the clip plays.
        object->SetActive(false);
    }
    const GameResBind& bind = ResBinds[uBind];
    const platform::PlayableBinding* track = GetPlayableBindObject(bind.TrackName, bind.TrackType);
    platform::PlayableDirector* director = Director();
    if (track && object && director && GetTrackTypeEnum(track->typeName) == eControlTrack) {
        const std::string strName = ResNameOf(entity);
        // One control track can hold clips for several objects, so the entity is matched to its
        // clips by resource name. Each match fills that clip's own reference, and several clips
        // may share the object.
        for (const platform::TimelineClip& clip : track->sourceObject->clips) {
            const auto* control = dynamic_cast<const platform::ControlPlayableAsset*>(clip.asset.get());
            if (control && clip.displayName == strName) director->SetReferenceValue(control->sourceGameObject, object);
        }
    }
    if (bPending && AllLoaded()) SetGameConsistBind();
}

void TLDirector::OnTrackResLoad(Entity& entity, std::size_t uBind) {
    if (uBind >= ResBinds.size()) return;
    const bool bPending = !TrackNeedLoadEntity.empty() || !ClipNeedLoadEntity.empty();
    MarkLoaded(entity.GetEntityHandle());
    const std::shared_ptr<platform::GameObject>& object = entity.GetObject();
    if (object)
        if (const auto& info = entity.GetEntityBaseInfo()) object->transform().localScale = info->m_vScale;
    const GameResBind& bind = ResBinds[uBind];
    const platform::PlayableBinding* track = GetPlayableBindObject(bind.TrackName, bind.TrackType);
    platform::PlayableDirector* director = Director();
    if (track && director && object) {
        const TrackTypeEnum eType = GetTrackTypeEnum(track->typeName);
        // Only these two track types take the entity as their bound object, and only then is it
        // moved to the bind's authored place. The scale above is applied in either case.
        if (eType == eNavMeshAgent || eType == eAnimation) {
            director->SetGenericBinding(track->sourceObject, object);
            entity.SetPos(bind.Pos.x, bind.Pos.y, bind.Pos.z);
            entity.SetRot(bind.Rot.x, bind.Rot.y, bind.Rot.z, bind.Rot.w);
        }
    }
    if (bPending && AllLoaded()) SetGameConsistBind();
}

void TLDirector::SetGameConsistBind() {
    CMainRole* role = GameMain::MainRole();
    // Without a main role the flag below stays false, so a Play request keeps waiting.
    if (!role) return;
    platform::PlayableDirector* director = Director();
    for (const GameResBind& bind : ResBinds) {
        const platform::PlayableBinding* track = GetPlayableBindObject(bind.TrackName, bind.TrackType);
        if (!track || !director) continue;
        const TrackTypeEnum eType = GetTrackTypeEnum(track->typeName);
        if (eType == eCinema) {
            // The camera is bound only if its object carries a CinemachineBrain.
            platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
            if (camera && camera->hasGameObject() && camera->gameObject().GetComponent<platform::CinemachineBrain>())
                director->SetGenericBinding(track->sourceObject, camera->gameObject().shared_from_this());
            continue;
        }
        if (eType == eAudio || !IsRole(bind.TrackName)) continue;
        const DynamicEntity* body = role->GetEntity();
        const std::shared_ptr<platform::GameObject> object = body ? body->GetObject() : nullptr;
        if (object && (eType == eNavMeshAgent || eType == eAnimation))
            director->SetGenericBinding(track->sourceObject, object);
    }
    // Set before the report: a Play called from within it would otherwise only be deferred.
    GameConsistBindSeted = true;
    // The report may start the sequence (a cut loaded to play once bound).
    const std::string strName = gameObject().name;
    CutSceneMgr::GetInstance().SetGameResBinded(strName, true);
    // If the report already played the sequence, Play has cleared WaitToPlay and it is not started
    // twice.
    if (WaitToPlay && Director()) Play();
}

void TLDirector::Play() {
    platform::PlayableDirector* director = Director();
    if (!director) return;
    if (GameConsistBindSeted) {
        WaitToPlay = false;
        director->Play();
    } else {
        WaitToPlay = true;
    }
}

void TLDirector::Stop() {
    if (platform::PlayableDirector* director = Director()) director->Stop();
}

void TLDirector::Pause() {
    if (platform::PlayableDirector* director = Director()) director->Pause();
}

void TLDirector::Resume() {
    if (platform::PlayableDirector* director = Director()) director->Resume();
}

void TLDirector::OnStoped() {
    // Copied, so the name stays valid through the final Destroy call even if the object goes away
    // there.
    const std::string strName = gameObject().name;
    if (CMainRole* role = GameMain::MainRole())
        if (OtherDataInfo* other = role->GetCharInfo().m_otherinfo) {
            std::vector<std::string>& seen = other->m_TLPlayedAnims;
            if (std::find(seen.begin(), seen.end(), strName) == seen.end()) seen.push_back(strName);
        }
    // Lists and flags are cleared before the manager is told, so a repeated call deletes no entity
    // twice, and the search above keeps the name from being added again.
    for (auto* list : {&ClipNeedLoadEntity, &TrackNeedLoadEntity}) {
        for (const EntityInfo& info : *list) EntityManager::DeleteEntity(info.EntityHandle, false);
        list->clear();
    }
    LoadedEntity.clear();
    GameConsistBindSeted = false;
    WaitToPlay = false;
    CutSceneMgr::GetInstance().Destroy(strName);
}

template class platform::CloneableComponent<CutSceneHolder>;

}  // namespace tolvane
