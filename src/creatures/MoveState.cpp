#include "creatures/MoveState.h"

#include <utility>

#include "platform/ProcessState.h"

namespace tolvane {
namespace {

DictionaryView<uint64_t, MoveState::StopFindPathFun>& Table() {
    static DictionaryView<uint64_t, MoveState::StopFindPathFun> table;
    return table;
}

const bool kReset = platform::RegisterProcessReset(&MoveState::Reset);

}  // namespace

void MoveState::SetStopFindPathFun(uint64_t uId, StopFindPathFun fun) { Table().Set(uId, std::move(fun)); }

bool MoveState::HasStopFindPathFun(uint64_t uId) { return Table().ContainsKey(uId); }

void MoveState::StopMove(uint64_t uId) {
    const auto* found = Table().Find(uId);
    if (!found) return;
    StopFindPathFun fun = *found;
    Table().Remove(uId);
    if (fun) fun();
}

void MoveState::Reset() { Table().Clear(); }

}  // namespace tolvane
