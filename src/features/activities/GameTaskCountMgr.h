#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The day's task counters. Created once the role's daily counters are in
// use; the online-time count of minors waits for it.
class GameTaskCountMgr : public StaticInstance<GameTaskCountMgr> {
public:
    static GameTaskCountMgr& Instance() { return GetInstance(); }
};

}  // namespace tolvane
