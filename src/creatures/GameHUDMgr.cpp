#include "creatures/GameHUDMgr.h"

#include "platform/ProcessState.h"

namespace tolvane {
namespace {

std::unique_ptr<GameHUDMgr>& Held() {
    static std::unique_ptr<GameHUDMgr> instance;
    return instance;
}

const bool kReset = platform::RegisterProcessReset(&GameHUDMgr::Reset);

}  // namespace

GameHUDMgr* GameHUDMgr::Instance() { return Held().get(); }

void GameHUDMgr::Create() {
    if (!Held()) Held() = std::make_unique<GameHUDMgr>();
}

void GameHUDMgr::Reset() { Held().reset(); }

}  // namespace tolvane
