#include "creatures/BiologyHUDLogic.h"

#include "platform/ProcessState.h"

namespace tolvane {
namespace {

std::vector<std::shared_ptr<BiologyHUDLogic>>& Pool() {
    static std::vector<std::shared_ptr<BiologyHUDLogic>> pool;
    return pool;
}

const bool kReset = platform::RegisterProcessReset(&BiologyHUDLogic::Reset);

}  // namespace

BiologyHUDLogic::BiologyHUDLogic() : m_RootObj(platform::GameObject::Create("BiologyHUD")) {}

std::shared_ptr<BiologyHUDLogic> BiologyHUDLogic::CreateBiologyHUD() {
    auto& pool = Pool();
    if (pool.empty()) return std::make_shared<BiologyHUDLogic>();
    auto hud = std::move(pool.back());
    pool.pop_back();
    // A pooled display starts over as a fresh one would.
    *hud = BiologyHUDLogic();
    return hud;
}

void BiologyHUDLogic::Remove(std::shared_ptr<BiologyHUDLogic>& hud) {
    if (!hud) return;
    Pool().push_back(std::move(hud));
    hud.reset();
}

int32_t BiologyHUDLogic::PooledCount() { return static_cast<int32_t>(Pool().size()); }

void BiologyHUDLogic::Reset() { Pool().clear(); }

}  // namespace tolvane
