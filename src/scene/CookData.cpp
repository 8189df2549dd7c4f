/*
 * Merges the skinned meshes of entities made from one resource and looks up the bake results this
 * needs. BuildCookData creates the combiner objects in the resource's slot on first use, then adds
 * one renderer per call; DestroyGameObject takes one out again. Each add or remove is followed by
 * Apply on the shared baker. OnMeshCookLoaded has to run before GetMeshCookByName can find a
 * result.
 */
#include "scene/CookData.h"

#include "core/DebugCustom.h"
#include "resources/Resource.h"
#include "scene/CachInfo.h"

namespace tolvane {

bool CookData::BuildCookData(std::shared_ptr<IResCookData>& slot, const std::string& strResName,
                             const MeshCookingData* cookingData, platform::SkinnedMeshRenderer* renderer,
                             platform::Transform* parent) {
    if (!renderer) return false;
    platform::GameObject& rendererObject = renderer->gameObject();
    auto* cook = dynamic_cast<CookData*>(slot.get());
    // An empty slot, another type or an entry already unloaded all lead to a new combiner, which
    // replaces what the slot held.
    if (!cook || !cook->m_meshCookDataObject || !cook->multiMeshBaker) {
        auto made = std::make_shared<CookData>();
        made->m_meshCookObject = platform::GameObject::Create(strResName + "Baker");
        made->multiMeshBaker = &made->m_meshCookObject->AddComponent<platform::MeshBaker>();
        if (parent) made->m_meshCookObject->transform().SetParent(parent);
        made->m_meshCookDataObject = platform::GameObject::Create(strResName + "Baker" + "_CombineMesh");
        made->m_meshCookDataObject->transform().SetParent(&made->m_meshCookObject->transform());
        cook = made.get();
        // Stored before the cooking data is checked, so a call without data still leaves the
        // combiner ready for the next entity.
        slot = made;
    }
    if (!cookingData || !cook->multiMeshBaker) return true;
    platform::MeshBaker& baker = *cook->multiMeshBaker;
    // The first bake result stays for the whole combination. Later renderers take their materials
    // from it, even when their own cooking data names another.
    if (!baker.textureBakeResults) baker.textureBakeResults = cookingData->m_MeshCookData;
    if (!baker.resultSceneObject) baker.resultSceneObject = cook->m_meshCookDataObject;
    baker.renderType = platform::MeshBakerRenderType::SkinnedMeshRenderer;
    if (baker.textureBakeResults) renderer->setSharedMaterials(baker.textureBakeResults->materials);
    baker.AddGameObject(rendererObject);
    baker.Apply();
    return true;
}

void CookData::DestroyGameObject(const platform::GameObject& object) {
    if (!multiMeshBaker) return;
    multiMeshBaker->RemoveGameObject(object);
    multiMeshBaker->Apply();
}

void CookData::SetShadow(bool bShadow) {
    if (!multiMeshBaker) return;
    multiMeshBaker->castShadows = bShadow;
    multiMeshBaker->receiveShadows = bShadow;
}

void CookData::UpdateBoundBox() {
    if (multiMeshBaker) multiMeshBaker->UpdateSkinnedMeshApproximateBounds();
}

void CookData::UnloadResource() {
    // The baker is a component of m_meshCookObject, so the pointer is cleared before that object
    // goes; later calls to the other methods then do nothing.
    multiMeshBaker = nullptr;
    platform::GameObject::Destroy(m_meshCookDataObject);
    platform::GameObject::Destroy(m_meshCookObject);
    m_meshCookDataObject.reset();
    m_meshCookObject.reset();
}

void MeshCookHelperManager::OnMeshCookLoaded(const std::shared_ptr<Resource>& res) {
    if (res) {
        // The instance is needed only to read its holder. The results are shared pointers, so
        // those registered outlive its destruction.
        if (auto object = InstantiateResource(*res)) {
            if (auto* holder = object->GetComponent<MeshCookingDataHolder>())
                for (const auto& result : holder->m_meshCookCtrl)
                    if (result) m_DicMeshCookDatas.Add(result->name, result);
            platform::GameObject::Destroy(object);
        }
    }
    // Set even when the resource or holder is missing; lookups then report a missing name instead
    // of a pack not loaded.
    m_bLoaded = true;
}

std::string MeshCookHelperManager::CookKey(std::string_view strResName) {
    std::string key(strResName);
    // Searches from the start after each cut, because a cut can join a new match: "sknskn__orc"
    // becomes "skn_orc", then "orc", and the key is "orcTexBaker".
    for (std::size_t hit; (hit = key.find("skn_")) != std::string::npos;) key.erase(hit, 4);
    return key + "TexBaker";
}

std::shared_ptr<platform::MeshBakeResult> MeshCookHelperManager::GetMeshCookByName(std::string_view strResName) const {
    if (!m_bLoaded) {
        DebugCustom::LogError("mesh cook pack is not loaded yet, check the necessary resource table");
        return nullptr;
    }
    if (const auto* found = m_DicMeshCookDatas.Find(CookKey(strResName))) return *found;
    DebugCustom::LogError(std::string(strResName) + "mesh cook data not found int manager");
    return nullptr;
}

// The header declares this and the two instantiations below extern, so their definitions have to
// be supplied here.
template class StaticInstance<MeshCookHelperManager>;

template class platform::CloneableComponent<MeshCookingData>;
template class platform::CloneableComponent<MeshCookingDataHolder>;

}  // namespace tolvane
