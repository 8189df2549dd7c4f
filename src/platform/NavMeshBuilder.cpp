#include "platform/NavMeshBuilder.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::platform {

namespace {

void PutFloat(std::vector<uint8_t>& bytes, float value) {
    uint8_t raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

}  // namespace

LocalNavMeshBuilder::~LocalNavMeshBuilder() { TakeOutBake(); }

void LocalNavMeshBuilder::TakeOutBake() {
    // Only its own bake: after a reset of the world the handle may name
    // another's data.
    if (m_data && NavMesh::Data(m_instance) == m_data) NavMesh::RemoveNavMeshData(m_instance);
}

void LocalNavMeshBuilder::UpdateNavMesh(bool asyncUpdate, float agentRadius) {
    (void)asyncUpdate;
    Vector3 middle = center;
    if (!useCenter && hasGameObject()) middle = gameObject().transform().position;
    m_baked = {middle, size, agentRadius};
    auto data = std::make_shared<NavMeshData>();
    data->name = (hasGameObject() ? gameObject().name : std::string()) + " local navigation";
    for (const float f : {middle.x, middle.y, middle.z, size.x, size.y, size.z, agentRadius}) PutFloat(data->bytes, f);
    // The new bake replaces the last one in the world.
    TakeOutBake();
    m_instance = NavMesh::AddNavMeshData(data);
    m_data = std::move(data);
}

}  // namespace tolvane::platform
