/*
 * Keeps an effect's wanted placement, life time and sounds, and passes them to an entity that Init
 * asks for and that may load later. Setters store their value first and touch the entity only once
 * LoadedEntity returns it; the entity's init notification then applies the stored position,
 * rotation and scale and starts the sounds. Update adds up the shown time that IsAlive compares
 * with the life time. A bound effect replaces the notification step and attaches the entity to a
 * bone instead.
 */
#include "scene/EffectObject.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/RecycledBlocks.h"
#include "platform/Random.h"
#include "resources/ResInfosResource.h"
#include "scene/EffectEntity.h"
#include "scene/EntityManager.h"
#include "scene/SoundManager.h"

namespace tolvane {

// Members are initialised in declaration order, so the life time and the timed flag are read from
// config before m_config takes it over by move; the body must therefore test m_config. Without a
// description the effect exists, but IsAlive is false from the start.
EffectObject::EffectObject(uint32_t uEffectID, std::shared_ptr<const EffectData> config, float fDurationTime)
    : m_fLifeTime(fDurationTime > 0.0f ? fDurationTime : (config ? config->fLiveTime : 0.0f)),
      m_bTimedLife(config && config->eLiveType == eELT_Time),
      m_config(std::move(config)) {
    if (!m_config) DebugCustom::LogError("Effect not found! ID:" + UIntToString(uEffectID));
}

uint32_t EffectObject::Init(bool bSound) {
    if (!m_config) {
        DebugCustom::LogError("effect config is null");
        return 0;
    }
    if (!GlobleConfig::m_bCanCreateEffect) return 0;
    m_bSound = bSound;
    auto info = std::allocate_shared<EntityBaseInfo>(RecycledBlocks<EntityBaseInfo, 1, kCrowdKeep>());
    info->m_bStatic = false;
    info->ilayer = 9;
    info->m_nResID = m_config->nResID;
    info->m_vPos = m_vPosition;
    info->m_vRotate = m_vRot;
    info->m_vScale = m_vScale;
    info->m_eResType = eRT_Effect;
    // This is empty unless a shared_ptr already owns the effect; the notification would then find
    // nothing, and neither placement nor sounds would be applied.
    std::weak_ptr<EffectObject> self = weak_from_this();
    const uint32_t handle = EntityManager::CreateEntity(
        eEffectEntity,
        [self](Entity& entity, const std::any& userObject) {
            if (auto effect = self.lock()) effect->OnEntityInitNofity(entity, userObject);
        },
        info);
    Entity* entity = EntityManager::GetEntity(handle, false);
    m_ent = entity ? std::dynamic_pointer_cast<EffectEntity>(entity->shared_from_this()) : nullptr;
    m_bInited = true;
    return handle;
}

std::shared_ptr<EffectEntity> EffectObject::LoadedEntity() const {
    auto entity = m_ent.lock();
    return m_bInited && entity && entity->IsInited() ? entity : nullptr;
}

void EffectObject::OnEntityInitNofity(Entity& entity, const std::any& userObject) {
    (void)userObject;
    entity.SetPos(m_vPosition.x, m_vPosition.y, m_vPosition.z);
    entity.SetRot(m_vRot.x, m_vRot.y, m_vRot.z, m_vRot.w);
    entity.SetScale(m_vScale.x, m_vScale.y, m_vScale.z);
    Sound();
}

void EffectObject::Update(float fTime, float fDTime) {
    (void)fTime;
    // The test comes before the addition, so the total may pass the life time by part of a step:
    // with a life of 1.0 and steps of 0.4 it goes 0.4, 0.8, 1.2 and then stays.
    if (IsAlive()) m_fShowedTime += fDTime;
}

bool EffectObject::IsAlive() const { return m_config && (!m_bTimedLife || m_fShowedTime < m_fLifeTime); }

void EffectObject::Dead() {
    auto& sounds = SoundManager::GetInstance();
    if (m_soundhandle != kNoSound) sounds.StopSound(m_soundhandle, false, false);
    if (m_umoodsoundhandle != kNoSound) sounds.StopSound(m_umoodsoundhandle, false, false);
    m_soundhandle = m_umoodsoundhandle = kNoSound;
}

uint32_t EffectObject::GetUID() const {
    auto entity = m_ent.lock();
    return entity ? entity->GetEntityHandle() : 0;
}

void EffectObject::SetPosition(platform::Vector3 pos) {
    m_vPosition = pos;
    if (auto entity = LoadedEntity()) entity->SetPos(pos.x, pos.y, pos.z);
}

void EffectObject::SetRotation(platform::Quaternion rot) {
    m_vRot = rot;
    if (auto entity = LoadedEntity()) entity->SetRot(rot.x, rot.y, rot.z, rot.w);
}

void EffectObject::SetScale(platform::Vector3 scale) {
    m_vScale = scale;
    if (auto entity = LoadedEntity()) entity->SetScale(scale.x, scale.y, scale.z);
}

void EffectObject::SetAlpha(float alpha) {
    m_fAlpha = alpha;
    if (auto entity = LoadedEntity()) entity->m_fAlpha = alpha;
}

std::string EffectObject::GetName() const {
    if (!m_config) return {};
    if (auto info = ResInfosResource::GetResInfo(static_cast<int64_t>(m_config->nResID))) return info->strName;
    return m_config->strDesc;
}

void EffectObject::Sound() {
    if (!m_bSound || !m_config) return;
    auto& sounds = SoundManager::GetInstance();
    if (m_config->uSoundID != 0) m_soundhandle = sounds.PlaySound(m_config->uSoundID, eSG_Effect, {}, 1.0f, false);
    const auto& moods = m_config->listMoodSound;
    if (moods.empty()) return;
    auto& random = platform::GetRandomSource();
    // The drawn number is the index itself, which relies on Range leaving out its upper bound:
    // three moods give 0, 1 or 2.
    const SMoodSoundInfo& mood = moods[static_cast<size_t>(random.Range(0, static_cast<int32_t>(moods.size())))];
    // A rate of 30 passes for draws 0 to 29, so 30 times in 100; a rate of 0 never plays.
    if (random.Range(0, 100) < mood.nMoodSoundRate)
        m_umoodsoundhandle = sounds.PlaySound(mood.uMoodSoundID, eSG_Speak, {}, 1.0f, false);
}

// ---- Bound effects ---------------------------------------------------------------

void BindEffectObject::OnEntityInitNofity(Entity& entity, const std::any& userObject) {
    (void)entity;
    (void)userObject;
    // Without a bone the whole step is skipped, sounds included. The base version is not called
    // from here.
    if (!m_tansBone) return;
    m_bEntityLoaded = true;
    Bind(m_tansBone, nullptr);
    auto effect = m_ent.lock();
    if (effect && m_fPhotoScale != 1.0f) effect->SetPhotoEffectScale(m_fPhotoScale);
    Sound();
    auto parent = m_parentEntity.lock();
    if (!effect || !parent || !parent->GetObject()) return;
    const int32_t layer = parent->GetObject()->layer;
    if (layer == eLayer_UI || layer == eLayer_CameraFollow) {
        // Shown in a portrait display.
        effect->SetLayer(eLayer_NotRender_CameraFollow);
        effect->SetPhotoEffectScale(0.5f);
        SetPosition(m_vPosition);
    }
}

void BindEffectObject::Bind(platform::Transform* bone, const std::shared_ptr<Entity>& parent) {
    if (!bone) return;
    m_tansBone = bone;
    // Only the first parent given is kept: later calls may change the bone but not the parent. A
    // null parent, as passed by the load notification, leaves the recorded one in use.
    if (parent && !m_bSetParenets) {
        m_parentEntity = parent;
        m_bSetParenets = true;
    }
    // Before the entity exists the bone is just remembered; the load notification calls Bind again
    // with it.
    if (auto effect = m_ent.lock()) effect->Bind(bone, m_parentEntity.lock().get());
}

}  // namespace tolvane
