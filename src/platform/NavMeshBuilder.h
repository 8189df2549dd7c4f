#pragma once

#include <memory>

#include "platform/AssetBundle.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The engine's local navigation-mesh builder on a scene object: it bakes
// the navigation data of its area (size along each axis about center when
// useCenter, about its object's position otherwise) for an agent radius and
// keeps that data in the world until its next bake or until it goes, so
// the agents of a map built at run time stand on a mesh. The stand-in bakes
// no surface (the navigation queries do not model one): the data it adds is
// the area and the radius it was baked for, and it is ready when the call
// returns whether asked for asynchronously or not.
class LocalNavMeshBuilder : public Component {
public:
    LocalNavMeshBuilder() = default;
    LocalNavMeshBuilder(const LocalNavMeshBuilder&) = delete;
    LocalNavMeshBuilder& operator=(const LocalNavMeshBuilder&) = delete;
    ~LocalNavMeshBuilder() override;

    Vector3 size;
    Vector3 center;
    bool useCenter = false;

    void UpdateNavMesh(bool asyncUpdate, float agentRadius);

    // What the data in the world was baked over; none before the first bake.
    struct Baked {
        Vector3 center;
        Vector3 size;
        float agentRadius = 0.0f;
    };
    const Baked* LastBake() const { return m_data ? &m_baked : nullptr; }
    NavMeshDataInstance Instance() const { return m_instance; }

private:
    // Takes its last bake out of the world, if that is still there.
    void TakeOutBake();

    std::shared_ptr<NavMeshData> m_data;
    NavMeshDataInstance m_instance;
    Baked m_baked;
};

}  // namespace tolvane::platform
