/*
 * Runs a day and night clock whose value is kept in the bound main role, and derives light,
 * weather and time texts from it. InitGameTime has to come first: it binds the role, and AddTime
 * does nothing until a role is bound. Each change of the value goes through SaveTime, which wraps
 * it and writes it to the role, and then through TimeTrigger, which looks at the wrapped value to
 * start light-map transitions, refresh the role's light and roll the weather. The role is held
 * weakly, so the clock never keeps it alive.
 */
#include "environment/GameTime.h"

#include "attributes/DataWeight.h"

#include <algorithm>

#include "account/LoginNet.h"
#include "attributes/DataWeight.h"
#include "core/CompositeFormat.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "environment/WeatherInstance.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "tables/CStationBuildTables.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// Stands for hour 7 (2400 / 300 - 1), which is daytime and past the hours 5 and 6 that get a
// computed fade.
constexpr int64_t kDefaultTime = 2400;

// Returns a reference, so the fallback for a missing table is a static string that outlives the
// call.
const std::string& Text(int32_t nID) {
    static const std::string empty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : empty;
}

// Null when the table is not loaded, so callers test the row before asking for the map kind.
const CWorldMapCfgPair* CurMapRow() {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(GameLogicManager::GetInstance().CurMapID()) : nullptr;
}

// The common view values: base and cap cut toward zero, the light's
// transition time and night intensity.
struct ViewValues {
    int32_t base = 0;
    int32_t cap = 0;
    float time = 0.0f;
    float intensity = 0.0f;
};

ViewValues ReadViewValues() {
    const CommonXML& xml = CommonXML::Instance();
    ViewValues v;
    v.base = SaturatingFloatToInt32(xml.GetCharAttrValue1(eCharAttr_View));
    v.cap = SaturatingFloatToInt32(xml.GetCharAttrValue2(eCharAttr_View));
    v.time = xml.m_fLightTime;
    v.intensity = xml.m_fLightIntensify;
    return v;
}

int32_t ViewBonus(const CMainRole& role) {
    return role.GetMainHeroGeniusViewRange() + SaturatingFloatToInt32(role.GetBufferView());
}

}  // namespace

// Units 1 to 299 after the wrap give 24, which IsNight counts as night; 300 gives 0, 1800 gives 5
// and 7200 gives 23. Only the low 32 bits of the value are used.
int32_t GameTime::ToHour(int64_t lGameTime) {
    const auto t = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(lGameTime)));
    if (t < kHourLength) return 24;
    return t / kHourLength - 1;
}

void GameTime::InitGameTime() {
    const std::shared_ptr<CMainRole> role = GameMain::m_GameMainPlayer;
    if (!role) return;
    // Bound before the default is stored, because SaveTime returns early without a role.
    m_pMaster = role;
    m_lGameTime = role->GetTime(eRT_GameTime);
    if (m_lGameTime == 0) {
        m_lGameTime = kDefaultTime;
        SaveTime();
    }
    TransLightMapOnTimeInited(ToHour());
}

void GameTime::AddTime(float fDTime, bool bInitTime) {
    (void)bInitTime;
    if (!LoginNet::GetInstance().m_bDataLoaded || !Master()) return;
    m_lGameTime += SaturatingFloatToInt64(fDTime);
    // Saving comes before the trigger so that the trigger sees the wrapped value: a step from 7200
    // to 7201 is stored as 1 and takes the t == 1 branch.
    SaveTime();
    TimeTrigger();
}

void GameTime::SetTime(float fDTime) {
    m_lGameTime = SaturatingFloatToInt64(fDTime);
    SaveTime();
    TimeTrigger();
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void GameTime::SaveTime() {
    const auto role = Master();
    if (!role) return;
    // 7200 itself is still a valid time, the start of hour 23. Anything above it restarts at 1,
    // whatever the overshoot, and so never at 0, which InitGameTime treats as unset.
    if (m_lGameTime > kDayLength) m_lGameTime = 1;
    role->SetTime(eRT_GameTime, m_lGameTime, false);
}

void GameTime::TimeTrigger() {
    const int32_t h = ToHour();
    // Tried on each trigger until a role accepts the light; ReLoadLightInfo arms it again.
    if (!InitedFirstLight && UpdateHeroLight(false, true)) InitedFirstLight = true;
    const int32_t t = Time32();
    // True exactly on an hour boundary, for example 1800 for hour 5 or 6000 for hour 19. Those two
    // hours swap the sets over 16 seconds, while hour 12 requests the day set with its own
    // duration.
    if (t % kHourLength == 0) {
        if (h == StartToDayTime) TranslateLightMap(kNightSet, kDaySet, eTransType_TransAll, 2 * OneHourTime);
        else if (h == StartToNightTime) TranslateLightMap(kDaySet, kNightSet, eTransType_TransAll, 2 * OneHourTime);
        else if (h == 12) TranslateLightMap(kNightSet, kDaySet, eTransType_TransAll, -1);
        UpdateHeroLight(true, true);
        UIUpdate::Instance().m_bNeedMapCollider = true;
    } else if (t == 1) {
        TranslateLightMap(kDaySet, kNightSet, eTransType_TransAll, -1);
        UpdateHeroLight(true, true);
    }
    RandomWeather(h);
}

// Rolls at most once per hour value. The hour is remembered before the lookups, so an hour without
// a role, table or station row is not tried again until the value changes.
void GameTime::RandomWeather(int32_t iTime) {
    if (iTime == iLastCheckTime) return;
    iLastCheckTime = iTime;
    CMainRole* const role = GameMain::MainRole();
    const CStationTable* table = CStationTable::Instance();
    if (!role || !table) return;
    const CStationPair* row = table->GetStationPair(role->GetCurStationID());
    if (!row) return;
    if (std::find(row->ListTimeSwitch.begin(), row->ListTimeSwitch.end(), iTime) == row->ListTimeSwitch.end() ||
        row->ListWeatherInfo.empty())
        return;
    const int32_t r = UnManagedHelper::rand(100);
    // Both bounds are strict: a draw on a running sum chooses nothing and
    // clears the weather.
    int32_t s = 0;
    const WeatherInfo* chosen = nullptr;
    // With percentages 30 and 70, a draw of 10 picks the first entry and 31 the second, while 0
    // and 30 pick none.
    for (const WeatherInfo& info : row->ListWeatherInfo) {
        if (s < r && r < s + info.Percent) {
            chosen = &info;
            break;
        }
        s += info.Percent;
    }
    WeatherInstance& hub = WeatherInstance::GetInstance();
    const int32_t type = chosen ? static_cast<int32_t>(chosen->WeatherType) : static_cast<int32_t>(WeatherTypeMax);
    switch (type) {
        case eLittleRain: hub.SetRain(100.0f, kWeatherLerpTime); break;
        case eLightningRain:
            hub.SetLighting(100.0f);
            hub.SetRain(400.0f, kWeatherLerpTime);
            break;
        case eSnow:
        case WeatherTypeMax:
            hub.SetLighting(0.0f);
            hub.SetRain(0.0f, kWeatherLerpTime);
            break;
        // Other weather types leave the current rain and lightning as they are.
        default: break;
    }
}

// Returns whether the role took the light, which TimeTrigger uses for its first-light flag. The
// attribute gets the base view without bonuses, while the light uses the capped range: base 10,
// bonus 5 and cap 12 give 12. Explore maps use that range at any hour; elsewhere day falls back to
// the base with zero intensity.
bool GameTime::UpdateHeroLight(bool bWriteData, bool bLerpLight) {
    CMainRole* const role = GameMain::MainRole();
    if (!role) return false;
    const bool night = IsNight(ToHour());
    const ViewValues v = ReadViewValues();
    const int32_t range = std::min(v.cap, v.base + ViewBonus(*role));
    // The view attribute holds a float, like every reader takes it.
    if (bWriteData)
        role->SetCharAttr(eCharAttr_View, DataWeight::SingleUnion::FromFloat(static_cast<float>(v.base))._lVal);
    const CWorldMapCfgPair* row = CurMapRow();
    if (row && row->IsExploreMap())
        return role->SetHeroExploreLight(static_cast<float>(range), v.intensity, v.time, bLerpLight);
    return role->SetHeroLight(static_cast<float>(night ? range : v.base), night ? v.intensity : 0.0f, v.time,
                              bLerpLight);
}

// Unlike UpdateHeroLight, this writes the view with bonuses into the attribute and ignores the
// hour. The base is read from the common settings and not from the attribute, so repeated calls do
// not add the bonus twice.
void GameTime::UpdateView() {
    CMainRole* const role = GameMain::MainRole();
    if (!role) return;
    const ViewValues v = ReadViewValues();
    const auto view = static_cast<float>(std::min(v.base + ViewBonus(*role), v.cap));
    role->SetCharAttr(eCharAttr_View, DataWeight::SingleUnion::FromFloat(view)._lVal);
    role->SetHeroLight(view, v.intensity, v.time, true);
    const CWorldMapCfgPair* row = CurMapRow();
    if (row && (row->IsExploreMap() || row->IsBuildMap())) role->SetHeroExploreLight(view, v.intensity, v.time, true);
}

// Requests a light-only transition from the opposite set. The role's light is then set without
// blending or writing the attribute, even when a negative hour skips the transition.
void GameTime::TransLightMapOnTimeInited(int32_t nHourTime) {
    if (nHourTime >= 0) {
        const auto t = static_cast<float>(Time32());
        // The first two hours of day and night fade in over what is left of
        // them; later hours use the set's own duration.
        auto fade = [t](int32_t startHour) {
            return SaturatingFloatToInt32(2.0f * OneHourTime - ((t - static_cast<float>(startHour * kHourLength)) /
                                                                static_cast<float>(kHourLength)) *
                                                                   static_cast<float>(OneHourTime));
        };
        if (IsNight(nHourTime)) {
            const int32_t time = nHourTime >= 19 && nHourTime < 21 ? fade(19) : -1;
            TranslateLightMap(kDaySet, kNightSet, eTransType_TransLight, time);
        } else {
            const int32_t time = nHourTime >= 5 && nHourTime < 7 ? fade(5) : -1;
            TranslateLightMap(kNightSet, kDaySet, eTransType_TransLight, time);
        }
    }
    UpdateHeroLight(false, false);
}

int64_t GameTime::GetGameTime() const {
    if (const auto role = Master()) return role->GetTime(eRT_GameTime);
    if (CMainRole* const role = GameMain::MainRole()) return role->GetTime(eRT_GameTime);
    return 0;
}

// AddTime stays idle after this until InitGameTime binds a role again.
void GameTime::ClearAll() {
    m_pMaster.reset();
    m_lGameTime = 0;
}

void GameTime::TranslateLightMap(int32_t iFrom, int32_t iTo, int32_t transType, int32_t iTime) {
    if (m_fnTranslateLightMap) m_fnTranslateLightMap(iFrom, iTo, transType, iTime);
    else SceneManager::GetInstance().TranslateLightMap(iFrom, iTo, transType, iTime);
}

// Splits the day into 12 periods of 600 units, each with 8 parts of 75: 2475 gives period 4, part
// 1. A value of 7200 or more reads as period 0, part 0. Both numbers are offsets from a base
// string id, so the table entries must be consecutive.
std::string GameTime::GetTimeString(int64_t lGameTime) {
    int64_t period = 0;
    int64_t quarter = 0;
    if (lGameTime < kDayLength) {
        period = lGameTime / 600;
        quarter = (lGameTime % 600) / 75;
    }
    return FormatComposite(Text(eEnumType_OldTime), {Text(eEnumType_TimeZi + static_cast<int32_t>(period)),
                                                     Text(eEnumType_Zero + static_cast<int32_t>(quarter))});
}

std::string GameTime::GetHourString(int32_t nValue) { return Text(eEnumType_TimeZi + nValue); }

std::string GameTime::GetNumberString(int32_t nNumber) { return Text(eEnumType_Zero + nNumber); }

// Translates digit by digit and copies other characters unchanged, so "10" becomes two entries,
// while the integer overload looks up a single entry for 10.
std::string GameTime::GetNumberString(const std::string& strNumber) {
    std::string out;
    for (const char c : strNumber) {
        if (c >= '0' && c <= '9') out += Text(eEnumType_Zero + (c - '0'));
        else out += c;
    }
    return out;
}

std::string GameTime::GetSingleNumberString(int32_t nNumber) {
    // Ten is accepted too, as it has an entry of its own after the nine.
    if (nNumber < 0 || nNumber > 10) return std::string();
    return Text(eEnumType_Zero + nNumber);
}

// Supplies the instantiation that the header's extern template declaration promises to other
// translation units.
template class StaticInstance<GameTime>;

}  // namespace tolvane
