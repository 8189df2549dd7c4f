/*
 * Holds the two ends of a line model on bones of two creatures. Entity initialisation finds the
 * end transforms and records which model they belong to. Each update then looks both creatures up
 * again by id and writes their bone positions into those transforms.
 */
#include "creatures/CPlayer2PlayerLine.h"

#include "creatures/CBiology.h"
#include "creatures/CPlayer2PlayerBullet.h"
#include "frame/GameMain.h"
#include "platform/TransformPath.h"
#include "scene/Entity.h"

namespace tolvane {

platform::Vector3 CPlayer2PlayerLine::_GetBonePos(const CBiology& Owner, const std::string& strBone) {
    return CPlayer2PlayerBullet::_GetBonePos(Owner, strBone);
}

void CPlayer2PlayerLine::OnEntityInitNofity(Entity& entity, const std::any& userObject) {
    if (const auto& object = entity.GetObject()) {
        m_tranCaster = platform::FindChildPath(object->transform(), kCasterEndPath);
        m_tranTarget = platform::FindChildPath(object->transform(), kTargetEndPath);
        m_endsModel = object;
    }
    EffectObject::OnEntityInitNofity(entity, userObject);
}

void CPlayer2PlayerLine::Update(float fTime, float fDTime) {
    EffectObject::Update(fTime, fDTime);
    const std::shared_ptr<CBiology> caster = GameMain::FindBiology(m_uCasterID);
    const std::shared_ptr<CBiology> target = GameMain::FindBiology(m_uTargetID);
    if (!caster || !target || !m_tranCaster || !m_tranTarget || !m_config) return;
    // The end transforms are raw pointers and stay non-null after their model is destroyed, so the
    // null checks above cannot notice that; the weak reference can.
    if (m_endsModel.expired()) return;
    m_tranCaster->position = _GetBonePos(*caster, m_config->strBindBone1);
    m_tranTarget->position = _GetBonePos(*target, m_config->strBindBone2);
}

bool CPlayer2PlayerLine::IsAlive() const {
    return GameMain::FindBiology(m_uCasterID) && GameMain::FindBiology(m_uTargetID) && EffectObject::IsAlive();
}

}  // namespace tolvane
