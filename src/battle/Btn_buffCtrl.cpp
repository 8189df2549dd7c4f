/*
 * Shows one buff as an icon with its time left and explains it on a click. Awake finds the child
 * widgets the other methods draw on, so it has to run first. InitBufferData and InitAdsBufferData
 * set the icon, and their update counterparts refresh the time, both countdowns ending in
 * SetTimeText. Altar buffs are timed from a start and a duration, the Ads ones from an end time.
 */
#include "battle/Btn_buffCtrl.h"

#include <string>

#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "messages/MiscRecords.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "settings/CColor_Configure.h"
#include "tables/CActivityTables.h"
#include "tables/CStringTable.h"
#include "ui/ComAtlasUI.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"

namespace tolvane {

namespace {

const CAltarBuffPair* AltarRow(int32_t nID) {
    const CAltarBuffTable* table = CAltarBuffTable::Instance();
    return table ? table->GetPair(nID) : nullptr;
}

const std::string& Text(int32_t nID) {
    // Static because a reference is returned and has to outlive the call.
    static const std::string kEmpty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : kEmpty;
}

std::string MinutesSeconds(int64_t lLeft) { return FormatComposite("{0:d2}:{1:d2}", {lLeft / 60, lLeft % 60}); }

}  // namespace

void Btn_buffCtrl::Awake() {
    if (!hasGameObject()) return;
    m_BufferObj = gameObject().weak_from_this();
    m_Item_Bg = platform::FindDirectChildShared(gameObject(), "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(gameObject(), "Item_Icon");
    m_Label_Time = platform::FindDirectChildShared(gameObject(), "Label_Time");
}

void Btn_buffCtrl::SetIcon(const std::string& strIcon, int32_t nQuality) {
    const auto obj = m_BufferObj.lock();
    if (!obj) return;
    UICommon::SetItemBaseIcon(obj.get(), strIcon, nQuality, eAtlasShowType::eShowType_Item, 0, false, false, false,
                              false, false, std::string());
    // The button keeps its own sprite name for its normal state and could otherwise put the old
    // icon back.
    if (auto* button = obj->GetComponent<platform::UIButton>()) button->normalSprite = strIcon;
}

void Btn_buffCtrl::InitBufferData(const CMRStatusInfo* pInfo) {
    const CAltarBuffPair* row = pInfo ? AltarRow(pInfo->nStatusID) : nullptr;
    if (!row) return;
    m_nBufferID = pInfo->nStatusID;
    SetIcon(row->m_strIconName, row->m_nQuality);
    UpdateTime(pInfo);
}

void Btn_buffCtrl::UpdateTime(const CMRStatusInfo* pInfo) {
    const CAltarBuffPair* row = pInfo ? AltarRow(pInfo->nStatusID) : nullptr;
    if (!row) return;
    const auto icon = m_Item_Icon.lock();
    const auto* sprite = icon ? icon->GetComponent<platform::UISprite>() : nullptr;
    // An icon still without an atlas is set again here, so a picture that was missing at
    // InitBufferData is made up for on a later refresh.
    if (sprite && !sprite->atlas) {
        m_nBufferID = pInfo->nStatusID;
        SetIcon(row->m_strIconName, row->m_nQuality);
    }
    auto* label = [this]() -> platform::UILabel* {
        const auto obj = m_Label_Time.lock();
        return obj ? obj->GetComponent<platform::UILabel>() : nullptr;
    }();
    const CMainRole* role = GameMain::MainRole();
    // Diamond buffs show a fixed text in place of a countdown, and the kind checked next an empty
    // label; both return before the time is worked out.
    if (role && m_nBufferID > 0 && role->IsDiamondBuff(m_nBufferID)) {
        if (label)
            label->text = CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2) +
                          Text(eEnumType_DiamondBuffTime);
        return;
    }
    if (role && role->IsWuLiangBuff(m_nBufferID)) {
        if (label) label->text.clear();
        return;
    }
    const int64_t lPassed = CServerTime::Instance().GetNowTime() - pInfo->dwRealStartTime;
    int64_t lLeft = 0;
    std::string strText;
    // With start 1000, duration 5400 and now 2000, 4400 seconds are left, shown as 1 and the hour
    // text. At 3599 seconds it turns to 59:59, and once the duration has passed it stays at 00:00.
    if (lPassed < pInfo->nActualTime) {
        lLeft = pInfo->nActualTime - lPassed;
        strText = lLeft > 3599 ? IntToString(lLeft / 3600) + Text(eEnumType_HourInfo) : MinutesSeconds(lLeft);
    } else {
        strText = MinutesSeconds(0);
    }
    SetTimeText(lLeft, strText);
}

void Btn_buffCtrl::SetTimeText(int64_t lLeft, const std::string& strText) {
    const auto obj = m_Label_Time.lock();
    auto* label = obj ? obj->GetComponent<platform::UILabel>() : nullptr;
    if (!label) return;
    label->text =
        CColor_Configure::Instance().getColorString(lLeft <= 59 ? CC_NotMeet_Color : CC_CHAT_NORMAL) + strText;
}

void Btn_buffCtrl::InitAdsBufferData(const std::string& strIcon, int64_t lEndTime) {
    // An empty name keeps the icon already shown. m_nBufferID is not touched, and the click goes
    // by it.
    if (!strIcon.empty()) SetIcon(strIcon, 1);
    UpdateAdsBuffTime(lEndTime);
}

void Btn_buffCtrl::UpdateAdsBuffTime(int64_t lEndTime) {
    int64_t lLeft = lEndTime - CServerTime::Instance().GetNowTime();
    // Held at 0 so that an ended buff does not count on into negative minutes. There is no hour
    // form here: 4000 seconds show as 66:40.
    if (lLeft < 0) lLeft = 0;
    SetTimeText(lLeft, MinutesSeconds(lLeft));
}

void Btn_buffCtrl::Button_BufferOnClick(platform::GameObject&) {
    const CAltarBuffPair* row = AltarRow(m_nBufferID);
    if (!row || row->m_strName.empty() || row->m_strDesc.empty()) return;
    MessageBoxLogic::Show(row->m_strName, row->m_strDesc, {}, eTypeConfirm);
}

}  // namespace tolvane
