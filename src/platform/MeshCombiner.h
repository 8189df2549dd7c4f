#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/SceneComponents.h"

namespace tolvane::platform {

// A bake result prepared offline: the baked materials, by name.
struct MeshBakeResult {
    std::string name;
    std::vector<std::shared_ptr<Material>> materials;
};

enum class MeshBakerRenderType : int32_t { MeshRenderer = 0, SkinnedMeshRenderer = 1 };

// The mesh-combining component: the objects whose meshes it merges into its
// result object. Adding an object disables its renderers; Apply counts the
// applications so that a caller can see one happened.
class MeshBaker : public CloneableComponent<MeshBaker> {
public:
    std::shared_ptr<MeshBakeResult> textureBakeResults;
    std::shared_ptr<GameObject> resultSceneObject;
    MeshBakerRenderType renderType = MeshBakerRenderType::MeshRenderer;
    std::vector<std::weak_ptr<GameObject>> objectsInCombinedMesh;
    bool castShadows = true;
    bool receiveShadows = true;
    int32_t applyCount = 0;
    Bounds combinedBounds;

    void AddGameObject(GameObject& object) {
        for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) renderer->enabled = false;
        objectsInCombinedMesh.push_back(object.weak_from_this());
    }
    void RemoveGameObject(const GameObject& object) {
        std::erase_if(objectsInCombinedMesh, [&](const auto& held) {
            auto locked = held.lock();
            return !locked || locked.get() == &object;
        });
    }
    void Apply() { ++applyCount; }
    // The union of the renderer bounds of the combined objects.
    void UpdateSkinnedMeshApproximateBounds() {
        bool first = true;
        for (const auto& held : objectsInCombinedMesh) {
            auto object = held.lock();
            if (!object) continue;
            for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(true)) {
                if (first) combinedBounds = renderer->bounds();
                else combinedBounds.Encapsulate(renderer->bounds());
                first = false;
            }
        }
    }
};

}  // namespace tolvane::platform
