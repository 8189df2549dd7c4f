#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/MeshCombiner.h"
#include "platform/SceneComponents.h"
#include "resources/ResInfo.h"

namespace tolvane {

class Resource;

// On a character model's object: the bake result its skinned mesh is
// combined with.
class MeshCookingData : public platform::CloneableComponent<MeshCookingData> {
public:
    std::shared_ptr<platform::MeshBakeResult> m_MeshCookData;
};

// On the cooking pack's object: every bake result of the pack.
class MeshCookingDataHolder : public platform::CloneableComponent<MeshCookingDataHolder> {
public:
    std::vector<std::shared_ptr<platform::MeshBakeResult>> m_meshCookCtrl;
};

// The combined skinned mesh of every entity made from one character
// resource: made by the first entity that cooks, shared by the later ones,
// destroyed with the resource.
class CookData : public IResCookData {
public:
    std::shared_ptr<platform::GameObject> m_meshCookObject;
    std::shared_ptr<platform::GameObject> m_meshCookDataObject;
    platform::MeshBaker* multiMeshBaker = nullptr;

    // Adds the renderer's object to the resource's combination, making the
    // combiner objects ("<name>Baker", "<name>Baker_CombineMesh") first when
    // the slot holds none. False without a renderer (or its object); true,
    // the mesh unchanged, without cooking data.
    static bool BuildCookData(std::shared_ptr<IResCookData>& slot, const std::string& strResName,
                              const MeshCookingData* cookingData, platform::SkinnedMeshRenderer* renderer,
                              platform::Transform* parent);
    void DestroyGameObject(const platform::GameObject& object);
    void SetShadow(bool bShadow);
    void UpdateBoundBox();
    void SetUpdateBoundBox(const platform::GameObject& object) { (void)object; }
    void UnloadResource() override;
};

// The bake results of the cooking pack, by name; filled once at launch.
class MeshCookHelperManager : public Singleton, public StaticInstance<MeshCookHelperManager> {
public:
    MeshCookHelperManager() : Singleton(false) {}

    // Registers every bake result of the pack's holder (the first of a name
    // wins) and marks the registry loaded.
    void OnMeshCookLoaded(const std::shared_ptr<Resource>& res);
    // The result for a resource: its name without any "skn_", then
    // "TexBaker". Before the pack has loaded, or for a missing name, an error
    // line and null.
    std::shared_ptr<platform::MeshBakeResult> GetMeshCookByName(std::string_view strResName) const;
    static std::string CookKey(std::string_view strResName);

    bool m_bLoaded = false;

private:
    DictionaryView<std::string, std::shared_ptr<platform::MeshBakeResult>> m_DicMeshCookDatas;
};

extern template class StaticInstance<MeshCookHelperManager>;

extern template class platform::CloneableComponent<MeshCookingData>;
extern template class platform::CloneableComponent<MeshCookingDataHolder>;

}  // namespace tolvane
