/*
 * Measures decoration models once per resource id and uses the sizes to prepare a map's border
 * groups. SetResBounds fills a registry shared by the whole process, Find and GetResBounds read
 * it, and a process reset empties it. CollectDecorationResIDs tells which resources a map needs;
 * SortBorderRes should run after those are measured, since it skips ids without a record.
 */
#include "scene/GeneratedMapDecorations.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/MeshComponents.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

std::map<int32_t, BoundInfo>& Registry() {
    static std::map<int32_t, BoundInfo> registry;
    return registry;
}

}  // namespace

void DecorationResBounds::Reset() { Registry().clear(); }

const bool kResetGeneratedMapDecorations = platform::RegisterProcessReset(&DecorationResBounds::Reset);

void DecorationResBounds::SetResBounds(const platform::Transform& transform, int32_t iResID) {
    auto& registry = Registry();
    // Checked before measuring, so a repeated id does not walk the model's children again.
    if (registry.contains(iResID)) {
        DebugCustom::LogError(IntToString(iResID) + " already has bound");
        return;
    }
    BoundInfo info;
    info.ResID = iResID;
    info.Bound = CalcBoundWithChild(transform);
    // Width along x alone stands for the size. As the box includes the origin, a mesh spanning x 2
    // to 5 gives 5, not 3.
    info.Size = info.Bound.size().x;
    registry.emplace(iResID, info);
}

// Leaves bound untouched when the id is unknown.
bool DecorationResBounds::GetResBounds(int32_t iResID, platform::Bounds& bound) {
    const BoundInfo* info = Find(iResID);
    if (info == nullptr) return false;
    bound = info->Bound;
    return true;
}

// Map nodes do not move, so the pointer survives later insertions, but not Reset.
const BoundInfo* DecorationResBounds::Find(int32_t iResID) {
    const auto& registry = Registry();
    const auto it = registry.find(iResID);
    return it == registry.end() ? nullptr : &it->second;
}

platform::Bounds DecorationResBounds::CalcBoundWithChild(const platform::Transform& transform) {
    platform::Bounds box(platform::Vector3::zero, platform::Vector3::zero);
    // False leaves out inactive children; with no renderer found the box stays at zero size.
    for (const platform::MeshRenderer* renderer :
         transform.gameObject().GetComponentsInChildren<platform::MeshRenderer>(false))
        box.Encapsulate(renderer->bounds());
    return box;
}

float DecorationResBounds::GetBoundSize(const platform::Bounds& bound) {
    return std::fabs(bound.max().x - bound.min().x);
}

// For example, list {3, 0}, border ids {0, 3, 7} and ground ids {7, -1, 9} give 3, 0, 7, 9: the
// zero passes from the first list, which is not filtered.
std::vector<int32_t> CollectDecorationResIDs(const AutoSceneCfgInfo& cfg) {
    std::vector<int32_t> ids;
    const auto add = [&ids](int32_t id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    for (const int32_t id : cfg.m_lstResIDs) add(id);
    for (const BorderRes& group : cfg.BorderGroupResIDs)
        for (const int32_t id : group.ResIDs)
            if (id > 0) add(id);
    for (const int32_t id : cfg.GroundResIDs)
        if (id > 0) add(id);
    return ids;
}

void AutoSceneCfgInfo::SortBorderRes() {
    for (BorderRes& group : BorderGroupResIDs) {
        // Rebuilt on each call, so sorting again does not double the entries.
        group.ResBoundInfos.clear();
        for (size_t p = 0; p < group.ResIDs.size(); ++p) {
            const BoundInfo* info = DecorationResBounds::Find(group.ResIDs[p]);
            // Skipping makes ResBoundInfos shorter than ResIDs, so positions in the two may
            // differ.
            if (info == nullptr) continue;
            group.ResBoundInfos.push_back(*info);
            // Kept from earlier calls on purpose: a group is sized by the
            // largest resource it has ever held.
            if (info->Size > group.MaxSize) {
                group.MaxSize = info->Size;
                // An index into ResIDs, not ResBoundInfos. On equal sizes the earlier one stays,
                // because the comparison is strict.
                group.MaxBorderResIndx = static_cast<int32_t>(p);
            }
        }
    }
}

}  // namespace tolvane
