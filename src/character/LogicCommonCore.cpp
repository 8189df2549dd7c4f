// The common logic's core services: the background music, the platform
// hooks, network and device queries, the server's common switch table, the
// ads-buff settings, the parameter text, file-use settings and the number
// helpers.

#include <cmath>
#include <string_view>
#include <vector>

#include "account/FCMData.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "frame/GameMain.h"
#include "platform/DeviceInfo.h"
#include "resources/LauncherCfg.h"
#include "scene/SoundManager.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The pieces are views into text, so text must outlive them. Empty pieces are kept: with ',' as
// sep, "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, never an empty list.
std::vector<std::string_view> SplitOn(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// The states in which the background music is started again.
bool IsMusicState(eGameState eState) {
    return eState == eGameState::eLogin || eState == eGameState::eSelect || eState == eGameState::eCreate ||
           eState == eGameState::eGame;
}

uint32_t PlayBgSound(int32_t eType, bool bLoop) {
    return static_cast<uint32_t>(GameLogicManager::GetInstance().PlaySound(eType, {}, bLoop, 1.0f));
}

}  // namespace

// ---- background music ------------------------------------------------------------------

void LogicCommon::PlayFrontBgSound(bool bStop, int32_t eType) {
    // The running sound is stopped before another one starts, so the handler held here never gets
    // overwritten while its sound still plays.
    if (m_curBGSoundHandler != kNoSound) {
        SoundManager::GetInstance().StopSound(m_curBGSoundHandler, false, false);
        m_curBGSoundHandler = kNoSound;
    }
    // Set before the early return, because this flag is what keeps CheckUpdateSound from starting
    // the music again after a stop.
    m_bNeedPlay = !bStop;
    if (bStop) return;
    // This first play loops, while the replays from CheckUpdateSound do not. The type is
    // remembered so that those replays use the same music.
    m_curBGSoundHandler = PlayBgSound(eType, true);
    m_eLastType = eType;
}

void LogicCommon::CheckUpdateSound(float fElapseTime) {
    if (!m_bNeedPlay || !IsMusicState(GameMain::GetInstance().GetGameState())) return;
    if (m_curBGSoundHandler != kNoSound && SoundManager::GetInstance().IsLoadingOrPlaying(m_curBGSoundHandler)) return;
    // The countdown runs only while no background sound is loading or playing, so the interval is
    // the silence between two plays and not the time from start to start.
    m_fTimeIntelVal -= fElapseTime;
    if (m_fTimeIntelVal > 0.0f) return;
    // The handler can still hold the number of a sound that has ended. It is released here so that
    // the next play starts from kNoSound.
    if (m_curBGSoundHandler != kNoSound) {
        SoundManager::GetInstance().StopSound(m_curBGSoundHandler, false, false);
        m_curBGSoundHandler = kNoSound;
    }
    // Played without looping, so that the sound ends by itself and the countdown gets its turn
    // again.
    m_curBGSoundHandler = PlayBgSound(m_eLastType, false);
    // The interval is drawn in whole milliseconds and turned back into seconds: a minimum of 2.5
    // becomes 2500 and, if chosen, 2.5 again. When the maximum is not above the minimum, the
    // minimum is used without a draw.
    const int32_t nMin = static_cast<int32_t>(GlobleConfig::s_fIntervalRandomMin * 1000.0f);
    const int32_t nMax = static_cast<int32_t>(GlobleConfig::s_fIntervalRandomMax * 1000.0f);
    m_fTimeIntelVal = static_cast<float>(nMax > nMin ? UnManagedHelper::rand(nMin, nMax + 1) : nMin) / 1000.0f;
}

// ---- hooks --------------------------------------------------------------------------------

void LogicCommon::SetTextToClipBoard(const std::string& strText) {
    if (strText.empty() || !m_CallbackClipBoard) return;
    m_CallbackClipBoard(strText);
}

void LogicCommon::CloseWebView() {
    if (m_CallbackOpenByResultURL) m_CallbackOpenByResultURL();
}

void LogicCommon::ClearCache(bool bClearCharData, bool bClearAllDownloadedFiles) {
    if (m_CallbackClearCache) m_CallbackClearCache(bClearCharData, bClearAllDownloadedFiles);
}

// ---- network and device -------------------------------------------------------------------

std::string LogicCommon::GetIP() {
    const std::vector<std::string> addresses = platform::HostAddresses();
    // With several addresses the last of the list is taken; with none the result is an empty
    // string.
    return addresses.empty() ? std::string() : addresses.back();
}

bool LogicCommon::InWifi() {
    return platform::InternetReachability() == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// Any kind of connection counts here, whereas InWifi accepts the local area network alone.
bool LogicCommon::NetIsOk() { return platform::InternetReachability() != platform::NetworkReachability::NotReachable; }

std::string LogicCommon::GetDeviceID() { return platform::DeviceUniqueIdentifier(); }

// ---- server texts -------------------------------------------------------------------------

void LogicCommon::ParseVersionByServerContorl(const std::string& strText) {
    if (strText.empty()) return;
    for (const std::string_view piece : SplitOn(strText, GlobleConfig::m_cSplitSymbol_Part)) {
        const std::vector<std::string_view> fields = SplitOn(piece, GlobleConfig::m_cSplitSymbol_VarLink);
        // A piece must be exactly one key and one value. Others are passed over, which also covers
        // the empty piece that a trailing separator leaves.
        if (fields.size() != 2) continue;
        int32_t nKey = 0;
        int32_t nValue = 0;
        // A pair that is not numeric ends the whole parse: the pairs before it stay stored, the
        // ones after it are not read, and the two updates at the end do not run.
        if (!TryParseInt32(fields[0], nKey) || !TryParseInt32(fields[1], nValue)) {
            DebugCustom::LogError("ParseVersionByServerContorl bad pair:" + std::string(piece));
            return;
        }
        // The first value of a key wins, whether it came from this text or from an earlier one,
        // since this method never replaces an entry.
        if (!m_dicVersionByServerContorl.ContainsKey(nKey)) m_dicVersionByServerContorl.Add(nKey, nValue);
    }
    // Key 0 switches the old names. It is read back from the table, so it also holds when this
    // text does not mention key 0; a missing key means off.
    CommonDefine::Instance().SetShowOldName(GetVersionInfo(0) != 0);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// An unknown key reads as 0, so callers cannot tell it from a key stored with the value 0.
int32_t LogicCommon::GetVersionInfo(int32_t nKey) const {
    const int32_t* value = m_dicVersionByServerContorl.Find(nKey);
    return value ? *value : 0;
}

void LogicCommon::ParseAdsBuffData(const std::string& strText) {
    if (strText.empty()) return;
    const std::vector<std::string_view> parts = SplitOn(strText, GlobleConfig::m_cSplitSymbol_VarLink);
    // A text with fewer than eight fields changes nothing, and fields after the eighth are
    // ignored.
    if (parts.size() < 8) return;
    // The order of these pointers is the order of the first five fields in the text, so the two
    // must change together.
    int32_t* const numbers[] = {&m_sAdsBuffData.nAdsBuff_MutExpRate, &m_sAdsBuffData.nAdsBuff_MutLiLianExpRate,
                                &m_sAdsBuffData.nAdsBuff_HoldTime, &m_sAdsBuffData.nAdsBuff_MaxHoldTime,
                                &m_sAdsBuffData.nAdsBuff_CDTime};
    for (std::size_t i = 0; i < 5; ++i) {
        int32_t nValue = 0;
        if (!TryParseInt32(parts[i], nValue)) {
            DebugCustom::LogError("ParseAdsBuffData bad number:" + std::string(parts[i]));
            return;
        }
        *numbers[i] = nValue;
    }
    m_sAdsBuffData.strAdsBuff_Icon = std::string(parts[5]);
    m_sAdsBuffData.strAdsBuff_Name = std::string(parts[6]);
    m_sAdsBuffData.strAdsBuff_Desc = std::string(parts[7]);
}

void LogicCommon::InitVerifyParameter(const std::string& strText) {
    // An empty text needs no check of its own: it splits into one empty piece, which has a single
    // field and is skipped below.
    for (const std::string_view piece : SplitOn(strText, GlobleConfig::m_cSplitSymbol_Part)) {
        const std::vector<std::string_view> fields = SplitOn(piece, GlobleConfig::m_cSplitSymbol_VarLink);
        if (fields.size() != 2 || (fields[0] != "FCM" && fields[0] != "TD")) continue;
        // The alternate content mode keeps its own rules for minors: the
        // server's parameters do not change them while it is on.
        if (CommonDefine::m_bComCore) continue;
        int32_t nValue = 0;
        // The value must be a number for both keys, although only FCM is acted on. A bad value of
        // either ends the parse, and later pieces are not read.
        if (!TryParseInt32(fields[1], nValue)) {
            DebugCustom::LogError("InitVerifyParameter bad value:" + std::string(piece));
            return;
        }
        // Values above 0 open it; 0 and negative values pass false.
        if (fields[0] == "FCM") FCMData::GetInstance().OpenFCM(nValue > 0);
    }
}

// ---- file use ------------------------------------------------------------------

bool LogicCommon::IsNeedCheckProName() const {
    // The debug money setting turns the check off whatever the file-use settings say. Without
    // file-use settings there is no check either.
    if (GlobleConfig::IsDebugMoney()) return false;
    return m_pFileUse && m_pFileUse->bCheckProName;
}

// ---- numbers ------------------------------------------------------------------------------

bool LogicCommon::CheckFloatZero(float f) { return std::isnan(f) || !(std::fabs(f) > PRECISION); }

int32_t LogicCommon::GetAttrValue(float f, bool bRatePer) const {
    // The rate is applied before the conversion to an integer, so the fraction of f still counts
    // in the product.
    if (bRatePer) f *= GlobleConfig::m_fRate_Per_1000;
    return SaturatingFloatToInt32(static_cast<double>(f));
}

bool LogicCommon::IS_OPEN_INDEX_TITLE(int32_t nMask, int32_t nIndex) {
    // The index is taken modulo 32, which keeps the shift defined for any input: 33 means bit 1
    // and -1 means bit 31. The work is done unsigned so that bit 31 needs no signed shift. With
    // mask 5, index 2 is open and index 1 is not.
    const uint32_t bit = 1u << (static_cast<uint32_t>(nIndex) & 31u);
    return (static_cast<uint32_t>(nMask) & bit) != 0;
}

// The new mask is returned and the caller has to store it. Mask 5 with index 1 gives 7; opening an
// index that is already open changes nothing.
int32_t LogicCommon::OPEN_INDEX_TITLE(int32_t nMask, int32_t nIndex) {
    const uint32_t bit = 1u << (static_cast<uint32_t>(nIndex) & 31u);
    return static_cast<int32_t>(static_cast<uint32_t>(nMask) | bit);
}

// The reverse of OPEN_INDEX_TITLE: mask 7 with index 1 gives 5, and closing an index that is not
// open returns the mask as it was.
int32_t LogicCommon::CLOSE_INDEX_TITLE(int32_t nMask, int32_t nIndex) {
    const uint32_t bit = 1u << (static_cast<uint32_t>(nIndex) & 31u);
    return static_cast<int32_t>(static_cast<uint32_t>(nMask) & ~bit);
}

}  // namespace tolvane
