#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "scene/EntityDefines.h"
#include "tables/EffectData.h"

namespace tolvane {

class EffectEntity;
class Entity;

namespace platform {
class Transform;
}  // namespace platform

// One live effect as the game sees it: its description, life time,
// placement and sounds. Init makes its effect entity; placement asked
// before the entity has loaded is applied when it loads. Effect objects are
// shared: the entity's late load notice finds a removed effect gone.
//
// An effect starts on a cache line of its own, so that what every frame
// reads of it (see below) is one line: a crowd's effects are walked every
// frame, and an effect that began anywhere in a line cost two most of the
// time.
class alignas(64) EffectObject : public std::enable_shared_from_this<EffectObject> {
public:
    static constexpr uint32_t kNoSound = kInvalidEntityHandle;

    // A duration above 0 replaces the description's life time.
    EffectObject(uint32_t uEffectID, std::shared_ptr<const EffectData> config, float fDurationTime);
    virtual ~EffectObject() = default;

    virtual void OnEntityInitNofity(Entity& entity, const std::any& userObject);
    // Counts the shown time while alive.
    virtual void Update(float fTime, float fDTime);
    virtual bool IsAlive() const;

    // The entity's handle; 0 when none was made.
    uint32_t Init(bool bSound);
    // Stops both sounds (once).
    void Dead();
    uint32_t GetUID() const;
    void SetPosition(platform::Vector3 pos);
    void SetRotation(platform::Quaternion rot);
    void SetScale(platform::Vector3 scale);
    platform::Vector3 GetPos() const { return m_vPosition; }
    platform::Quaternion GetRotation() const { return m_vRot; }
    platform::Vector3 GetScale() const { return m_vScale; }
    void SetAlpha(float alpha);
    void SetPhotoScale(float scale) { m_fPhotoScale = scale; }
    float GetPhotoScale() const { return m_fPhotoScale; }
    // The resource's catalogue name, else the description.
    std::string GetName() const;
    // The effect sound, and one mood sound by its chance.
    void Sound();
    std::shared_ptr<EffectEntity> GetEntity() const { return m_ent.lock(); }

    // Read for every live effect in every frame: first, on the object's
    // first cache line with its class pointer. The description is the one
    // the effect was made with, so what the life test needs of it is kept
    // beside it rather than read from it.
    float m_fLifeTime = 0.0f;
    float m_fShowedTime = 0.0f;
    // The description lets the effect live for its life time only.
    const bool m_bTimedLife;
    const std::shared_ptr<const EffectData> m_config;
    std::weak_ptr<EffectEntity> m_ent;
    bool m_bInited = false;
    platform::Vector3 m_vPosition;
    platform::Quaternion m_vRot{0.0f, 0.0f, 0.0f, 0.0f};
    float m_fAlpha = 1.0f;
    platform::Vector3 m_vScale{1.0f, 1.0f, 1.0f};
    float m_fPhotoScale = 1.0f;
    uint32_t m_soundhandle = kNoSound;
    uint32_t m_umoodsoundhandle = kNoSound;
    bool m_bSound = true;

protected:
    // The entity once it has finished loading.
    std::shared_ptr<EffectEntity> LoadedEntity() const;
};

// An effect that follows a bone of another entity.
class BindEffectObject : public EffectObject {
public:
    static constexpr int32_t eLayer_UI = 20;
    static constexpr int32_t eLayer_CameraFollow = 21;
    static constexpr int32_t eLayer_NotRender_CameraFollow = 24;

    using EffectObject::EffectObject;

    void OnEntityInitNofity(Entity& entity, const std::any& userObject) override;
    void Update(float fTime, float fDTime) override { EffectObject::Update(fTime, fDTime); }

    // Follows the bone (a missing bone is ignored); the parent is recorded
    // once.
    void Bind(platform::Transform* bone, const std::shared_ptr<Entity>& parent);
    // The bone the description names; empty without description.
    std::string GetBindBoneName() const { return m_config ? m_config->strBindBone1 : std::string(); }

    bool m_bEntityLoaded = false;
    bool m_bSetParenets = false;
    platform::Transform* m_tansBone = nullptr;
    std::weak_ptr<Entity> m_parentEntity;
};

}  // namespace tolvane
