#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

class CMainRole;

// The in-game clock. A game day has 7,200 units and a game hour 300; the
// server clock's one-second job advances it by the whole seconds that passed,
// so an hour lasts five real minutes. The value lives in the main role's
// time slot 38 and travels with the character data; the stored value is the
// truth. The clock swaps the day and night light-map sets, sets the light the
// main role carries, rolls the station's weather at each new hour and raises
// the hourly re-check of time-dependent map colliders.
class GameTime : public StaticInstance<GameTime> {
public:
    static GameTime& Instance() { return GetInstance(); }

    static constexpr int32_t eRT_GameTime = 38;
    static constexpr int32_t kDayLength = 7200;
    static constexpr int32_t kHourLength = 300;
    static constexpr int32_t StartToDayTime = 5;
    static constexpr int32_t StartToNightTime = 19;
    // Seconds of light transition per hour step.
    static constexpr int32_t OneHourTime = 8;
    // Light-map sets, and how the scene moves between them.
    static constexpr int32_t kDaySet = 0;
    static constexpr int32_t kNightSet = 1;
    static constexpr int32_t eTransType_DirectSetLightMap = 0;
    static constexpr int32_t eTransType_TransLight = 1;
    static constexpr int32_t eTransType_TransAll = 2;
    // Weather changes fade over this many seconds.
    static constexpr float kWeatherLerpTime = 15.0f;

    // Binds the current main role (none: stays unbound) and reads its slot;
    // a stored 0 becomes 2,400 and is saved at once. Then the light maps are
    // moved to the hour's set.
    void InitGameTime();
    // Adds fDTime cut toward zero, while the player data is loaded and a role
    // is bound; the flag is not used.
    void AddTime(float fDTime, bool bInitTime);
    void SetTime(float fDTime);
    void SaveTime();
    void TimeTrigger();
    void RandomWeather(int32_t iTime);
    bool UpdateHeroLight(bool bWriteData, bool bLerpLight);
    void UpdateView();
    void TransLightMapOnTimeInited(int32_t nHourTime);
    void InitTimeTrigger() { TransLightMapOnTimeInited(ToHour()); }
    int32_t GetCurLightMapIndex() const { return IsNight(ToHour()) ? kNightSet : kDaySet; }
    // 24 below 300 (the hour before hour 0), else t / 300 - 1.
    int32_t ToHour() const { return ToHour(m_lGameTime); }
    static int32_t ToHour(int64_t lGameTime);
    static bool IsNight(int32_t nHour) { return nHour < StartToDayTime || nHour >= StartToNightTime; }
    // Slot 38 of the bound role, else of the current main role, else 0.
    int64_t GetGameTime() const;
    void ReLoadLightInfo() { InitedFirstLight = false; }
    void ClearAll();

    std::string GetTimeString() const { return GetTimeString(m_lGameTime); }
    static std::string GetTimeString(int64_t lGameTime);
    static std::string GetHourString(int32_t nValue);
    static std::string GetNumberString(int32_t nNumber);
    static std::string GetNumberString(const std::string& strNumber);
    static std::string GetSingleNumberString(int32_t nNumber);

    // Where light-map requests go (from set, to set, transition type, real
    // seconds, -1 for the set's own duration); the scene manager's
    // transition when unset.
    std::function<void(int32_t, int32_t, int32_t, int32_t)> m_fnTranslateLightMap;

    std::weak_ptr<CMainRole> m_pMaster;
    int64_t m_lGameTime = 0;
    bool InitedFirstLight = false;
    int32_t iLastCheckTime = -1;

private:
    std::shared_ptr<CMainRole> Master() const { return m_pMaster.lock(); }
    void TranslateLightMap(int32_t iFrom, int32_t iTo, int32_t transType, int32_t iTime);
    int32_t Time32() const { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(m_lGameTime))); }
};

extern template class StaticInstance<GameTime>;

}  // namespace tolvane
