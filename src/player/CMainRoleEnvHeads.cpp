#include <string>

#include "character/CharInfo.h"
#include "core/GameState.h"
#include "environment/HeroLightTrans.h"
#include "environment/SceneTriggers.h"
#include "frame/GameMain.h"
#include "platform/Light.h"
#include "platform/Tween.h"
#include "player/CMainRole.h"
#include "tables/CStationBuildTables.h"
#include "ui/GameMainLogic.h"

namespace tolvane {

namespace {

// The named light child of the model and its light; null when either is
// missing.
platform::Light* FindModelLight(const CMainRole& role, const char* name, platform::GameObject** object) {
    const auto model = role.GetModelObj();
    if (!model) return nullptr;
    platform::Transform* child = model->transform().Find(name);
    if (!child) return nullptr;
    *object = &child->gameObject();
    return child->gameObject().GetComponent<platform::Light>();
}

// Sets the light at once, or tweens intensity and range from their current
// values through the light's HeroLightTrans, as the scene's light tweens do.
void ApplyLight(platform::GameObject& object, platform::Light& light, float range, float intensity, float time,
                bool bLerp, const char* intensityTween, const char* rangeTween) {
    if (!bLerp) {
        light.range = range;
        light.intensity = intensity;
        return;
    }
    platform::Tweens::Stop(&object, intensityTween);
    platform::Tweens::Stop(&object, rangeTween);
    HeroLightTrans& trans = object.GetOrAddComponent<HeroLightTrans>();
    trans.Start();
    // The steps find the light's component again: the model may be gone
    // before the tween ends.
    const std::weak_ptr<platform::GameObject> weak = object.weak_from_this();
    platform::Tweens::ValueTo(&object, intensityTween, light.intensity, intensity, time, [weak](float v) {
        if (const auto held = weak.lock())
            if (auto* t = held->GetComponent<HeroLightTrans>()) t->IntensityValueUpdate(v);
    });
    platform::Tweens::ValueTo(&object, rangeTween, light.range, range, time, [weak](float v) {
        if (const auto held = weak.lock())
            if (auto* t = held->GetComponent<HeroLightTrans>()) t->RangeValueUpdate(v);
    });
}

}  // namespace

bool CMainRole::IsMainRoleObj(const platform::GameObject* obj) const {
    if (!obj) return false;
    const auto model = GetModelObj();
    return model && model.get() == obj;
}

bool CMainRole::SetHeroLight(float range, float intensity, float time, bool bLerp) {
    platform::GameObject* object = nullptr;
    platform::Light* light = FindModelLight(*this, "HeroLight", &object);
    if (!light) return false;
    platform::GameObject* exploreObject = nullptr;
    FindModelLight(*this, "HeroExploreLight", &exploreObject);
    if (exploreObject) exploreObject->SetActive(false);
    object->SetActive(true);
    ApplyLight(*object, *light, range, intensity, time, bLerp, "HEROLIGHTINTENSITY", "HEROLIGHTRANGE");
    return true;
}

bool CMainRole::SetHeroExploreLight(float range, float intensity, float time, bool bLerp) {
    platform::GameObject* object = nullptr;
    platform::Light* light = FindModelLight(*this, "HeroExploreLight", &object);
    if (!light) return false;
    platform::GameObject* heroObject = nullptr;
    FindModelLight(*this, "HeroLight", &heroObject);
    if (heroObject) heroObject->SetActive(false);
    object->SetActive(true);
    ApplyLight(*object, *light, range + 12.0f, intensity, time, bLerp, "HEROEXPLORELIGHTINTENSITY",
               "HEROEXPLORELIGHTRANGE");
    return true;
}

void CMainRole::AddBuildName(const BuildColliderCtrl* trigger) {
    if (!trigger || trigger->m_nBuildID <= 0) return;
    if (GameMain::GetInstance().GetGameState() != eGameState::eGame) return;
    GameMainLogic::GetInstance().AddBuildName(trigger->m_nBuildID, trigger->gameObject().weak_from_this());
}

int32_t CMainRole::GetCurStationID() const {
    if (m_strCurSceneBlockName.empty()) return 0;
    const CStationTable* table = CStationTable::Instance();
    return table ? table->GetMapStationID(m_strCurSceneBlockName) : -1;
}

}  // namespace tolvane
