#include "platform/NavMesh.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

struct Added {
    uint64_t id;
    std::shared_ptr<NavMeshData> data;
};

struct NavMeshState {
    std::vector<Added> added;
    uint64_t nextId = 1;
};

NavMeshState& State() {
    static NavMeshState state;
    return state;
}

const bool kReset = RegisterProcessReset(&NavMesh::Reset);

}  // namespace

NavMeshDataInstance NavMesh::AddNavMeshData(const std::shared_ptr<NavMeshData>& data) {
    auto& state = State();
    const uint64_t id = state.nextId++;
    if (data && !data->bytes.empty()) state.added.push_back({id, data});
    return {id};
}

bool NavMesh::IsValid(NavMeshDataInstance instance) {
    const auto& added = State().added;
    return std::any_of(added.begin(), added.end(), [&](const Added& a) { return a.id == instance.id; });
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) {
    std::erase_if(State().added, [&](const Added& a) { return a.id == instance.id; });
}

size_t NavMesh::Count() { return State().added.size(); }

void NavMesh::Reset() { State() = NavMeshState{}; }

}  // namespace tolvane::platform
