#include "character/TableCommon.h"

#include <algorithm>

#include "frame/GameLaunch.h"
#include "platform/ProcessState.h"
#include "resources/LauncherLog.h"
#include "tables/CPreloadResourceTable.h"

namespace tolvane {

int32_t TableCommon::s_nCalls = 0;

namespace {
const bool kReset = platform::RegisterProcessReset(&TableCommon::Reset);

float PercentOf(eResLoadStage eStage) {
    const StageInfo* stage = LauncherLog::Instance().Stage(eStage);
    return stage ? stage->m_fPercent : 0.0f;
}
}  // namespace

void TableCommon::ParseData() {
    if (CPreloadResourceTable* table = CPreloadResourceTable::Instance()) table->GroupByResType();
}

void TableCommon::CalcLoadPercent() {
    ++s_nCalls;
    const CPreloadResourceTable* preload = CPreloadResourceTable::Instance();
    const int32_t types = preload ? static_cast<int32_t>(preload->GetPreloadTable().Count()) : 0;
    GameLaunch& launch = GameLaunch::GetInstance();
    const int32_t steps = types + launch.GetTotalNecessaryFileCount() - 1;
    if (steps <= 0) return;
    const float from = PercentOf(eResLoadStage_Start_Other);
    const float to = PercentOf(eResLoadStage_Other_Objects);
    const float percent = from + static_cast<float>(s_nCalls) / static_cast<float>(steps) * (to - from);
    launch.DrawResLoadeInfo(std::min(percent, to));
}

}  // namespace tolvane
