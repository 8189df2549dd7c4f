// The view radius and the role's lights: the fog mask and the view light
// that travel with the role, and the two hero lights on its model.

#include <functional>
#include <memory>
#include <string>

#include "attributes/DataWeight.h"
#include "environment/FogOfWar3D.h"
#include "environment/GameTime.h"
#include "environment/HeroLightTrans.h"
#include "platform/Light.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Tween.h"
#include "player/CMainRole.h"
#include "scene/DynamicEntity.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The fog of war rides on the main game camera.
FogOfWar3D* MainFog() {
    const auto owner = platform::SceneObjects::Find("GameMainCamera");
    return owner ? owner->GetComponent<FogOfWar3D>() : nullptr;
}

// Every descendant of the object (not the object itself), depth first in
// child order.
void ForEachDescendant(const platform::GameObject& root, const std::function<void(platform::GameObject&)>& fn) {
    const platform::Transform& t = root.transform();
    for (int32_t i = 0; i < t.childCount(); ++i) {
        platform::GameObject& child = t.GetChild(i).gameObject();
        fn(child);
        ForEachDescendant(child, fn);
    }
}

// The last descendant of that name; the model's art may carry a name twice,
// and the one found last is the one that counts.
std::weak_ptr<platform::GameObject> FindLastNamed(const platform::GameObject& root, const std::string& name) {
    std::weak_ptr<platform::GameObject> found;
    ForEachDescendant(root, [&](platform::GameObject& obj) {
        if (obj.name == name) found = obj.weak_from_this();
    });
    return found;
}

// The held light object, or (once it is gone, say after the model was
// rebuilt) the one the model carries now.
std::shared_ptr<platform::GameObject> HeldOrFound(std::weak_ptr<platform::GameObject>& held, const CMainRole& role,
                                                  const std::string& name) {
    if (auto obj = held.lock()) return obj;
    const auto model = role.GetModelObj();
    if (!model) return nullptr;
    held = FindLastNamed(*model, name);
    return held.lock();
}

// Sets the light at once, or fades intensity and range from their current
// values (where a stopped fade left them) through the light's HeroLightTrans.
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
    // before the fade ends.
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

void CMainRole::OnEntityLoaded() {
    CPlayer::OnEntityLoaded();
    DynamicEntity* entity = GetEntity();
    const std::shared_ptr<platform::GameObject> model = entity ? entity->GetObject() : nullptr;
    // The model is the role's with or without a fog: the view refresh
    // below sizes what it carries either way.
    if (model) SetModelObj(model);
    if (FogOfWar3D* fog = MainFog()) {
        if (model) {
            fog->m_viewer = model;
            HeroLightGo = FindLastNamed(*model, "HeroLight");
            HeroExploreLightGo = FindLastNamed(*model, "HeroExploreLight");
            GameTime::Instance().UpdateHeroLight(false, true);
        }
        if (platform::NavMeshAgent* agent = GetNav()) agent->speed = CommonXML::Instance().m_fRoleMoveSpeed;
    }
    RefeashView();
}

void CMainRole::RefeashView() {
    const float fView = DataWeight::SingleUnion{GetCharAttr(eCharAttr_View)}._fVal();
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    const int32_t nMapID = GameLogicManager::GetInstance().m_nCurMapID;
    if (const CWorldMapCfgPair* row = table ? table->GetWorldMapCfgPair(nMapID) : nullptr) {
        if (row->IsExploreMap() && row->m_fDefineView > 0.0f) {
            UpdateView(row->m_fDefineView);
            return;
        }
        // A fight map keeps the sight it was entered with.
        if (row->IsFightMap()) return;
    }
    UpdateView(fView);
}

void CMainRole::UpdateView(float fCurView) {
    const auto model = GetModelObj();
    if (!model) return;
    ForEachDescendant(*model, [&](platform::GameObject& obj) {
        if (obj.name == "FogOfWarMask") {
            platform::Vector3& scale = obj.transform().localScale;
            scale = {fCurView * 0.125f, scale.y, fCurView * 0.125f};
        } else if (obj.name == "Point light") {
            m_objRoleLight = obj.weak_from_this();
            if (auto* light = obj.GetComponent<platform::Light>()) light->range = fCurView;
        }
    });
}

void CMainRole::ShowMainRoleLight(bool bShow) {
    if (const auto obj = m_objRoleLight.lock()) obj->SetActive(bShow);
}

bool CMainRole::SetHeroLight(float range, float intensity, float time, bool bLerp) {
    const auto object = HeldOrFound(HeroLightGo, *this, "HeroLight");
    if (!object) return false;
    if (const auto other = HeldOrFound(HeroExploreLightGo, *this, "HeroExploreLight")) other->SetActive(false);
    object->SetActive(true);
    platform::Light* light = object->GetComponent<platform::Light>();
    if (!light) return false;
    ApplyLight(*object, *light, range, intensity, time, bLerp, "HEROLIGHTINTENSITY", "HEROLIGHTRANGE");
    return true;
}

bool CMainRole::SetHeroExploreLight(float range, float intensity, float time, bool bLerp) {
    const auto object = HeldOrFound(HeroExploreLightGo, *this, "HeroExploreLight");
    if (!object) return false;
    if (const auto other = HeldOrFound(HeroLightGo, *this, "HeroLight")) other->SetActive(false);
    object->SetActive(true);
    platform::Light* light = object->GetComponent<platform::Light>();
    if (!light) return false;
    // The explore light always reaches 12 units beyond the asked range.
    ApplyLight(*object, *light, range + 12.0f, intensity, time, bLerp, "HEROEXPLORELIGHTINTENSITY",
               "HEROEXPLORELIGHTRANGE");
    return true;
}

}  // namespace tolvane
