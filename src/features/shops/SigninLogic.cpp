/*
 * Runs the daily sign-in window: it decides whether today can be signed, shows the rows as a grid
 * of cells and sends the request. The number of days already signed drives everything, since it is
 * also the index of the next row in the table. Refresh computes that row and remembers it, and
 * TrySignin later sends the remembered row after checking again. The rows are split into a first
 * stretch of m_nSigninDay rows and a later one, each with its own window size.
 */
#include "features/shops/SigninLogic.h"

#include <algorithm>
#include <cstdint>

#include "features/activities/GameQuestMgr.h"
#include "features/shops/Icon_SigninCtrl.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/SigninNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/eString_EnumType.h"
#include "ui/UICommon.h"

namespace tolvane {

namespace {

// The calendar day of a date-time, as a count of days.
int64_t DayOf(GameDateTime time) { return time.ticks / GameDateTime::kTicksPerDay; }

// A quest counter holds the number of signed days. At 3, rows 0 to 2 are done and row 3 is next.
int32_t SignedDays() {
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nSigninDayQuest7, eQT_quest);
}

// A last sign-in exists and lies on a server day before today.
bool SignedBeforeToday(int64_t lLast) {
    // 0 stands for no sign-in so far. That gives false here, so IsCanSignin tests for 0 itself.
    if (lLast == 0) return false;
    const CServerTime& clock = CServerTime::Instance();
    // Calendar days are compared, not 24 hours: a sign-in at 23:59 lies before today two minutes
    // later.
    return DayOf(clock.secondToDataTime(lLast)) < DayOf(clock.GetServerTime());
}

// Null without the table; otherwise the table's own list, in which rows are found by position and
// not by m_nID.
const std::vector<std::unique_ptr<CSigninPair>>* Rows() {
    const CSigninTable* table = CSigninTable::Instance();
    return table ? &table->GetList() : nullptr;
}

void SetY(platform::GameObject* obj, float fY) {
    if (obj) obj->transform().position.y = fY;
}

}  // namespace

// Defined where SigninUI is a complete type, which deleting it through the unique_ptr needs.
SigninLogic::~SigninLogic() = default;

void SigninLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root m_SigninUI stays null, which the drawing methods check for.
    if (!m_RootObj) return;
    m_SigninUI = std::make_unique<SigninUI>(*m_RootObj);
    if (platform::GameObject* close = m_SigninUI->Get("Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { SetVisible(false); }, *this);
    if (platform::GameObject* sign = m_SigninUI->Get("Button_Signin"))
        RegisterButton(
            *sign, [this](platform::GameObject&) { TrySignin(); }, *this);
}

void SigninLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // Opening the window also picks the current row and scrolls to it.
    if (bShow) Refresh(true);
}

const CSigninPair* SigninLogic::CurSigninPair() const {
    const CSigninTable* table = CSigninTable::Instance();
    return m_bHasCurSignin && table ? table->GetSigninPair(m_nCurSigninID) : nullptr;
}

bool SigninLogic::IsCanSignin(bool bResetCurPair, bool /*bShowTips*/) {
    const auto* rows = Rows();
    const CMainRole* role = GameMain::MainRole();
    if (!rows || rows->empty() || !role) return false;
    const CommonXML& xml = CommonXML::Instance();
    const int32_t nDays = SignedDays();
    const int64_t nRows = static_cast<int64_t>(rows->size());
    // With m_nSigninDay at 7 and 30 rows, a count of 8 passes only if IsOpenSignin30 holds, and a
    // count of 30 is refused either way.
    if (nDays > xml.m_nSigninDay && (!role->IsOpenSignin30() || nDays >= nRows)) return false;
    // A counter beyond the rows (or the done mark -1) names no row to sign.
    if (nDays < 0 || nDays >= nRows) return false;
    // The row is stored before the date check, so it is known even when today is already signed. A
    // return further up leaves the earlier row in place.
    if (bResetCurPair) {
        m_nCurSigninID = (*rows)[static_cast<size_t>(nDays)]->m_nID;
        m_bHasCurSignin = true;
    }
    const int64_t lLast = role->GetTime(eRT_SigninTime7_LastTime);
    return lLast == 0 || SignedBeforeToday(lLast);
}

void SigninLogic::Refresh(bool bReset) {
    const int32_t nDays = SignedDays();
    // The true makes this the step that sets the row TrySignin will send.
    RefreshSigninItem(bReset, nDays, IsCanSignin(true, false));
}

void SigninLogic::TrySignin() {
    // Checked again at the click, since the day or the counter may have changed after the last
    // redraw; the false keeps the row that was chosen then.
    if (!IsCanSignin(false, false)) return;
    const CSigninPair* row = CurSigninPair();
    if (!row) return;
    // A hero needs room in the roster, any other reward one free bag slot; without it no request
    // goes out.
    if (row->m_bIsRewardHero) {
        if (GameHeroMgr::GetInstance().IsMax()) {
            ShopTexts::Tip(eEnumType_HeroMax);
            return;
        }
    } else {
        CMainRole* role = GameMain::MainRole();
        if (!role || !role->HaveNullBagCount(1)) return;
    }
    SigninNet::Instance().ReqSignin(row->m_nID);
}

void SigninLogic::ClearAllSignin() {
    // Cells are hidden and kept, so a later redraw can use them again.
    for (const auto& held : m_lstSigninObj)
        if (const auto obj = held.lock()) obj->SetActive(false);
}

void SigninLogic::RefreshSigninBtn(bool bEnable) {
    if (auto* button = m_SigninUI ? m_SigninUI->Widget<platform::UIButton>("Button_Signin") : nullptr)
        button->isEnabled = bEnable;
}

void SigninLogic::RefreshSigninItem(bool bReset, int32_t nDays, bool bCanSign) {
    if (!m_SigninUI) return;
    platform::GameObject* grid = m_SigninUI->Get("Grid_Signin");
    platform::GameObject* templ = m_SigninUI->Get("Icon_Signin");
    if (!grid || !templ) return;
    templ->SetActive(false);
    const auto* rows = Rows();
    // With no rows the window falls back to the short frame, without cells and with the button
    // off.
    if (!rows || rows->empty()) {
        ClearAllSignin();
        RefreshSigninBtn(false);
        UpdateShowViewBg(true);
        return;
    }
    RefreshSigninBtn(bCanSign);
    const CMainRole* role = GameMain::MainRole();
    const int32_t nFirst = CommonXML::Instance().m_nSigninDay;
    const int32_t nRows = static_cast<int32_t>(rows->size());
    bool b7Day = true;
    if (role && role->IsOpenSignin30()) {
        // With nFirst at 7, a count of 8 shows the later rows. A count of 7 stays on the first
        // page for the rest of the day of that sign-in and turns to the later rows on the next
        // server day.
        if (nDays > nFirst) b7Day = false;
        else if (nDays == nFirst) b7Day = !SignedBeforeToday(role->GetTime(eRT_SigninTime7_LastTime));
    }
    // With nFirst 7 and 30 rows the range is 0 to 6 or 7 to 29. The min keeps a table of only 5
    // rows from being read past its end.
    const int32_t nStart = b7Day ? 0 : std::min(nFirst, nRows);
    const int32_t nEnd = b7Day ? std::min(nFirst, nRows) : nRows;
    int32_t nCurCell = -1;
    size_t nUsed = 0;
    for (int32_t r = std::max(nStart, 0); r < nEnd; ++r, ++nUsed) {
        // Cells are reused by position. A cell whose object is gone locks to null and is built
        // anew into the same place.
        std::shared_ptr<platform::GameObject> obj =
            nUsed < m_lstSigninObj.size() ? m_lstSigninObj[nUsed].lock() : nullptr;
        if (!obj) {
            obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&grid->transform());
            Icon_SigninCtrl& cell = obj->AddComponent<Icon_SigninCtrl>();
            // Clicks are wired only when a cell is created. A reused cell keeps its handlers and
            // gets its new row through UpdateSignItemInfo.
            for (platform::GameObject* button : {cell.GetIcon_ItemObject(), cell.GetIcon_HeroHeadObject()})
                if (button)
                    RegisterButton(
                        *button, [&cell](platform::GameObject&) { cell.Button_SigninItemOnBtnClick(); }, *this);
            if (nUsed < m_lstSigninObj.size()) m_lstSigninObj[nUsed] = obj;
            else m_lstSigninObj.push_back(obj);
        }
        obj->SetActive(true);
        const CSigninPair& row = *(*rows)[static_cast<size_t>(r)];
        obj->name = std::to_string(row.m_nID);
        // With nDays at 3, rows 0 to 2 count as signed, row 3 as the current one and later rows as
        // neither.
        if (auto* cell = obj->GetComponent<Icon_SigninCtrl>())
            cell->UpdateSignItemInfo(row, r < nDays, r == nDays, bCanSign);
        // This is the place in the grid, not the row: on a page starting at row 7, row 9 is cell
        // 2.
        if (r == nDays) nCurCell = static_cast<int32_t>(nUsed);
    }
    // Going from 23 cells to 7 hides cells 7 to 22, which would otherwise still show old rows.
    for (size_t i = nUsed; i < m_lstSigninObj.size(); ++i)
        if (const auto obj = m_lstSigninObj[i].lock()) obj->SetActive(false);
    UpdateShowViewBg(b7Day);
    auto* layout = grid->GetComponent<platform::UIGrid>();
    if (!layout) return;
    layout->Reposition();
    // Only a reset moves the scroll position. Without a current row on this page it goes to the
    // last cell.
    if (bReset && nUsed > 0)
        UICommon::SetScrollViewPos(layout, nCurCell >= 0 ? nCurCell : static_cast<int32_t>(nUsed) - 1,
                                   eGridShowPosType::ePosType_Height, static_cast<int32_t>(nUsed));
}

// Background, titles, buttons, clip region and grid form one set per page size, so a change to one
// height usually needs the other values adjusted too.
void SigninLogic::UpdateShowViewBg(bool bShow7day) {
    if (!m_SigninUI) return;
    SigninUI& ui = *m_SigninUI;
    platform::GameObject* bg = ui.Get("Sprite_ViewBg");
    if (auto* sprite = bg ? bg->GetComponent<platform::UISprite>() : nullptr) sprite->height = bShow7day ? 660 : 860;
    SetY(bg, bShow7day ? 397.0f : 456.0f);
    ShopTexts::SetActive(ui.Get("Sprite_7DayTitle"), bShow7day);
    ShopTexts::SetActive(ui.Get("Sprite_30DayTitle"), !bShow7day);
    SetY(ui.Get("Button_Close"), bShow7day ? 357.0f : 413.0f);
    SetY(ui.Get("Button_Signin"), bShow7day ? -172.0f : -308.0f);
    if (auto* panel = ui.Widget<platform::UIPanel>("ScrollView_Signin")) {
        panel->baseClipRegion.y = bShow7day ? 79.0f : 38.0f;
        panel->baseClipRegion.w = bShow7day ? 374.0f : 574.0f;
    }
    SetY(ui.Get("Grid_Signin"), bShow7day ? 152.0f : 211.0f);
}

}  // namespace tolvane
