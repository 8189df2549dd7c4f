#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Vector3.h"
#include "scene/EffectObject.h"

namespace tolvane {

class CBiology;

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// A line effect (a chain, a beam) whose two ends stay on two creatures,
// both known by their unique ids and looked up every frame: the line lives
// while both exist and, for a timed line, until its life time ends.
class CPlayer2PlayerLine : public EffectObject {
public:
    // The end transforms inside the line's model.
    static constexpr const char* kCasterEndPath = "effect_1/Point001/Bone001";
    static constexpr const char* kTargetEndPath = "effect_1/Point001/Bone002";

    // A positive duration replaces the configuration's life time.
    CPlayer2PlayerLine(uint32_t uEffectID, std::shared_ptr<const EffectData> config, uint64_t uCasterID,
                       uint64_t uTargetID, float fDurationTime)
        : EffectObject(uEffectID, std::move(config), fDurationTime) {
        SetLinkPoint(uCasterID, uTargetID);
    }

    void SetLinkPoint(uint64_t uCreateID, uint64_t uTargetID) {
        m_uCasterID = uCreateID;
        m_uTargetID = uTargetID;
    }
    uint64_t CasterID() const { return m_uCasterID; }
    uint64_t TargetID() const { return m_uTargetID; }

    static platform::Vector3 _GetBonePos(const CBiology& Owner, const std::string& strBone);

    // Finds the two end transforms of the loaded model, then places it.
    void OnEntityInitNofity(Entity& entity, const std::any& userObject) override;
    // Puts the ends on the creatures' bones while both exist and the model
    // has both ends; a model without them stays where it was made.
    void Update(float fTime, float fDTime) override;
    bool IsAlive() const override;

    uint64_t m_uCasterID = 0;
    uint64_t m_uTargetID = 0;
    // Inside the line's own model; used only while that model lives.
    platform::Transform* m_tranCaster = nullptr;
    platform::Transform* m_tranTarget = nullptr;
    std::weak_ptr<platform::GameObject> m_endsModel;
};

}  // namespace tolvane
