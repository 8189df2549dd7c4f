#include "platform/CameraLoop.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/CameraRender.h"
#include "platform/ComponentWalk.h"
#include "platform/SceneObjects.h"
#include "platform/Texture2D.h"
#include "platform/TransformPlacement.h"

namespace tolvane::platform {

namespace {

struct Drawing {
    SceneCamera* camera;
    std::shared_ptr<GameObject> object;
};

// A camera stands where its object stands, drawing or not.
void Place(SceneCamera& camera) {
    const Transform& placed = camera.gameObject().transform();
    camera.position = placed.position;
    camera.rotation = placed.rotation;
}

void Draw(SceneCamera& camera) {
    CameraPreCull::Notify(camera);
    Texture2D* target = camera.targetTexture.get();
    if (!target) return;
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        const std::vector<Color> fill(static_cast<size_t>(target->width()) * static_cast<size_t>(target->height()),
                                      camera.backgroundColor);
        target->SetPixels(fill);
    }
}

}  // namespace

void CameraLoop::Render() {
    // A post-render step may add or remove objects: every drawing camera's
    // object is held until the pass ends.
    const HeldRoots held;
    TransformPlacement::ComposeScene();
    std::vector<Drawing> drawings;
    for (const auto& root : held.roots()) {
        if (!root || root->FrameWalkedBelow(SceneCamera::kFrameWalk) == 0 || !root->activeInHierarchy()) continue;
        auto note = [&drawings](SceneCamera& camera, bool shown) {
            if (!shown) return;
            Place(camera);
            if (camera.enabled) drawings.push_back({&camera, camera.gameObject().shared_from_this()});
        };
        VisitComponentsBelow<SceneCamera>(*root, false, true, note);
    }
    std::stable_sort(drawings.begin(), drawings.end(),
                     [](const Drawing& a, const Drawing& b) { return a.camera->depth < b.camera->depth; });
    for (const Drawing& drawing : drawings) {
        // An earlier camera's post-render step may have switched this one
        // off, hidden its object or taken the camera away.
        if (drawing.object->GetComponent<SceneCamera>() != drawing.camera) continue;
        if (!drawing.camera->enabled || !drawing.object->activeInHierarchy()) continue;
        Draw(*drawing.camera);
        BehaviourLoop::PostRender(*drawing.object);
    }
}

}  // namespace tolvane::platform
