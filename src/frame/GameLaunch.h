#pragma once

#include <cstdint>
#include <memory>

#include "core/Singleton.h"
#include "resources/Resource.h"

namespace tolvane {

// The staged launch chain up to the login state. So far the parts the boot
// object drives: the UI load step, the two UI steps and the loading bar.
class GameLaunch : public StaticInstance<GameLaunch> {
public:
    // The load stages and the bar's percent at each.
    enum eResLoadStage : int32_t {
        eResLoadStage_Version = 0,
        eResLoadStage_Patch = 1,
        eResLoadStage_ResInfo = 2,
        eResLoadStage_Csv = 3,
        eResLoadStage_Ini = 4,
        eResLoadStage_XML = 5,
        eResLoadStage_Quest = 6,
        eResLoadStage_Cfg = 7,
        eResLoadStage_UI = 8,
        eResLoadStage_Other = 9,
        eResLoadStage_Start_Other = 10,
        eResLoadStage_Other_Objects = 11,
        eResLoadStage_Succeed = 12,
    };
    static float StagePercent(eResLoadStage eStage);

    // -1 at start; 0 the main UI is requested; 1 its resource has loaded;
    // 2 the main UI and its windows are active; 3 it has been counted down.
    static int32_t UILoadStep;

    // Starts the chain.
    void OnStartLauncher() { ++m_nStarts; }
    int32_t StartCount() const { return m_nStarts; }

    // The CSV stage of the local road, with the parsed CSV list.
    void OnIniResLoaded_Sixth(std::shared_ptr<Resource> resource) { m_CsvList = std::move(resource); }

    void OnFirstRes_UILoaded1() {}
    void OnFirstRes_UILoaded2() { UILoadStep = 3; }

    // Draws the bar at p + step / steps × (n − p), p and n the percents of
    // the previous and the next stage.
    void CalcLoadPercent(eResLoadStage eNext, eResLoadStage ePrev, int32_t nStep, int32_t nSteps);
    // Shows the loading bar at the percent.
    void DrawResLoadeInfo(float fPercent) { m_fLoadPercent = fPercent; }
    float LoadPercent() const { return m_fLoadPercent; }

    static void ResetStatics() { UILoadStep = -1; }

private:
    std::shared_ptr<Resource> m_CsvList;
    int32_t m_nStarts = 0;
    float m_fLoadPercent = 0.0f;
};

}  // namespace tolvane
