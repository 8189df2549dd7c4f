#pragma once

#include <memory>
#include <string>

#include "InputTestKit.h"
#include "creatures/CBiology.h"
#include "frame/GameData.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Screen.h"

namespace tolvane::test {

// A world creature of a kind, with a death switch.
class Thing : public CBiology {
public:
    Thing(uint64_t uId, tEntity_Class eClass, tEntity_Class eChild = tEntity_Class_None) : CBiology(uId) {
        m_classId = eClass;
        m_childId = eChild == tEntity_Class_None ? eClass : eChild;
    }
    bool IsDied() const override { return died; }
    int32_t GetCampId() override { return camp; }
    bool died = false;
    int32_t camp = 0;
};

// The main camera straight above the ground looking down, the cursor at the
// screen's centre, a flat ground on layer 30 and pickable creature boxes on
// layer 9: a click picks what stands under (x, z) of the camera.
class PointerFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        platform::Screen::width = 800;
        platform::Screen::height = 600;
        cameraObject = platform::GameObject::Create("GameMainCamera");
        camera = &cameraObject->AddComponent<platform::SceneCamera>();
        GameData::GetInstance().SetGameMainCamera(camera);
        AimAt(0.0f, 0.0f);
        platform::Input::SetMousePosition({400.0f, 300.0f, 0.0f});
        auto ground = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, -0.5f, 0.0f},
                                                              platform::Vector3{1000.0f, 1.0f, 1000.0f});
        ground->layer = 30;
        ground->name = "ground";
        platform::Physics::AddCollider(ground);
        GameMain::GetInstance().m_PickCreatureOfCollider = [this](const platform::Collider& collider) {
            return collider.name == "creature" ? placed.lock() : nullptr;
        };
    }
    void TearDown() override {
        platform::Physics::ClearColliders();
        InputFixture::TearDown();
    }
    void AimAt(float x, float z) {
        camera->position = {x, 50.0f, z};
        camera->rotation = platform::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    }
    // Stands the creature at (x, z) with a pickable box.
    void Place(const std::shared_ptr<CBiology>& creature, float x, float z) {
        creature->SetPos(platform::Vector3{x, 0.0f, z});
        auto box =
            std::make_shared<platform::BoxCollider>(platform::Vector3{x, 1.0f, z}, platform::Vector3{1.0f, 2.0f, 1.0f});
        box->layer = 9;
        box->name = "creature";
        platform::Physics::AddCollider(box);
        placed = creature;
    }

    std::shared_ptr<platform::GameObject> cameraObject;
    platform::SceneCamera* camera = nullptr;
    std::weak_ptr<CBiology> placed;
};

}  // namespace tolvane::test
