/*
 * Runs the puzzle window in two layouts. In the finger layout UpdateUI replays the answer path
 * cell by cell and, while the pointer is down, collects the cells under it; in the erasure layout
 * a drag swaps two entries of the list that picks each cell's picture. ShowVerfityBox resets the
 * state, loads a puzzle and redraws. The start button only sends a request; AckRePlay sets the
 * deadline and the started flag the replay waits for. UpDateTime shows the time left and sends the
 * traced list once it has run out, while TryVerifyBoxList sends it on demand.
 */
#include "account/VerifyBoxLogic.h"

#include <algorithm>
#include <string_view>

#include "account/LoginLogic.h"
#include "account/VerifyBoxNet.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "platform/UIPointerCamera.h"
#include "platform/UIWidgets.h"
#include "player/CServerTime.h"
#include "ui/AllUIDefines.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UIMessageManager.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Frame times summed in float fall a hair short of a step's length; without
// this margin every step would take one frame more than it should.
constexpr float kTimeEpsilon = 1e-4f;

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

using widget::SetActive;
using widget::SetLabel;

}  // namespace

VerifyBoxLogic::VerifyBoxLogic() : Logic(kWindowID), randBox(static_cast<int32_t>(GlobleConfig::m_fRate_Per_1000)) {}

std::shared_ptr<platform::GameObject> VerifyBoxLogic::W(const char* name) const {
    return FindWidgetUnder(m_RootObj, name);
}

void VerifyBoxLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    RegisterButtons(m_RootObj, *this,
                    {
                        {"Button_RePlay", &VerifyBoxLogic::Button_RePlayOnButtonClick},
                        {"Button_Clear", &VerifyBoxLogic::Button_ClearOnButtonClick},
                        {"Button_OK", &VerifyBoxLogic::Button_OKOnButtonClick},
                        {"Button_Start", &VerifyBoxLogic::Button_StartOnButtonClick},
                    });
}

void VerifyBoxLogic::SetVisible(bool bVisable) {
    // While a puzzle is pending, requests to hide the window are ignored. CloseVerfityBox clears
    // m_bNeedShow first and so gets through.
    if (!bVisable && m_bNeedShow) return;
    Logic::SetVisible(bVisable);
}

// Resets the puzzle and the replay but not the deadline, the texts or the erasure lists, which
// ShowVerfityBox sets itself. Clearing m_bIsStart brings the start button back at the next
// RefreshButtons.
void VerifyBoxLogic::ClearData() {
    m_nShowCount = 0;
    m_eCurShowVerifyType = eShowVerifyType_None;
    m_lstAnswer.clear();
    m_lstCurSelIndex.clear();
    m_nCurIndex = -1;
    m_bShowSelItem = false;
    m_fCurShowTime = 0.0f;
    m_bStarPress = false;
    m_vecStarPos = {};
    m_vecEndPos = {};
    m_nPlayCount = 0;
    m_nCurPlayCount = 0;
    m_atlasType = eAtlasShowType::eShowType_Max;
    m_fTolTipsTime = 2.0f;
    m_fCurTipsTime = 0.0f;
    m_fCurShowColorTime = 0.0f;
    m_bIsStart = false;
}

void VerifyBoxLogic::ShowVerfityBox(const std::string& strTitle, const std::string& strText,
                                    const std::vector<int32_t>* lstRight, const std::vector<int32_t>* lstShow,
                                    int32_t nPlayCount, int32_t nCellCount, eShowVerifyType nRandType,
                                    float fShowTime) {
    // One list may be null and then counts as empty; only two nulls are refused. The lists must
    // not be the window's own members, since those are cleared before the copy is made.
    if (!lstRight && !lstShow) return;
    if (!IsShow()) SetVisible(true);
    ShowTips(false, "");
    ClearData();
    m_lEndTime = 0;
    m_bNeedShow = true;
    m_strTitle = strTitle;
    m_strText = strText;
    m_lstAnswer.clear();
    m_lstShowErasure.clear();
    if (lstRight) m_lstAnswer = *lstRight;
    if (lstShow) m_lstShowErasure = *lstShow;
    m_nPlayCount = nPlayCount;
    // The side is forced into range because the cell count is its square and the layout is sized
    // from it; a bad value is logged and the puzzle still opens.
    if (nCellCount < kMinSide || nCellCount > kMaxSide) {
        DebugCustom::LogError("VerifyBox: grid side " + IntToString(nCellCount) + " out of range");
        nCellCount = std::clamp(nCellCount, kMinSide, kMaxSide);
    }
    m_nShowCount = nCellCount;
    m_eCurShowVerifyType = nRandType;
    m_fShowTotalTime = fShowTime;
    // Has to come after ClearData, which resets m_atlasType, and before Refresh, which reads the
    // picture names drawn here.
    if (m_eCurShowVerifyType == eShowVerifyType_Erasure) RandErasureSprite(m_nShowCount);
    Refresh();
    m_fCurShowResetTime = 0.0f;
    m_fCurShowResetTotalTime = 5.0f * m_fCurShowTime;
    m_bResetPlayRight = true;
}

// The order matters: the grid is sized before cells are placed in it, and the colours come last
// because rebuilding a cell turns its decoy white again.
void VerifyBoxLogic::Refresh() {
    RefreshButtons();
    RefeshInfo();
    RefreshBoxItemList();
    UpdateShowColor();
}

void VerifyBoxLogic::RefreshButtons() {
    SetActive(W("Button_Start"), !m_bIsStart);
    SetActive(W("Button_RePlay"), m_bIsStart);
}

void VerifyBoxLogic::RefeshInfo() {
    auto grid = W("Grid_VerifyBox");
    auto* layout = grid ? grid->GetComponent<platform::UIGrid>() : nullptr;
    if (layout) {
        // The clip region fits the n × n cells, centred where it was, and the
        // grid starts at its top-left corner.
        const int32_t w = static_cast<int32_t>(layout->cellWidth);
        const int32_t h = static_cast<int32_t>(layout->cellHeight);
        const float fWidth = static_cast<float>(w * m_nShowCount);
        const float fHeight = static_cast<float>(h * m_nShowCount);
        // One line holds as many cells as the side, which makes a square grid out of a flat list
        // of children.
        layout->maxPerLine = m_nShowCount;
        float fCentreY = 0.0f;
        for (const char* name : {"ScrollView_VerifyBox", "ScrollView_SaveShow"})
            if (auto view = W(name))
                if (auto* panel = view->GetComponent<platform::UIPanel>()) {
                    panel->baseClipRegion.z = fWidth;
                    panel->baseClipRegion.w = fHeight;
                    if (std::string_view(name) == "ScrollView_VerifyBox") fCentreY = panel->baseClipRegion.y;
                }
        // With cells of 100 by 100 and side 3 the clip is 300 wide: x is 50 - 150 + 5 = -95 and y
        // is the clip's centre + 150 - 50 - 5, so centre + 95. The clip's x centre is not read, so
        // x counts from zero.
        grid->transform().position =
            platform::Vector3{static_cast<float>(w / 2) - fWidth / 2.0f + 5.0f,
                              fCentreY + fHeight / 2.0f - static_cast<float>(h / 2) - 5.0f, 0.0f};
        grid->SetActive(true);
    }
    SetActive(W("Sprite_ComBoxBg"), true);
    SetLabel(W("Label_BoxTitle"), m_strTitle);
    SetLabel(W("Label_BoxDesc"), m_strText);
    SetActive(W("Panel_SaveShow"), m_nShowColorType == 1);
}

// Collects the cells anew at each call, in child order and including hidden ones. New cells are
// added at the end, so a position in this list is also the cell's index; CellAt and the replay
// depend on that.
std::vector<VerifyBoxItemCtrl*> VerifyBoxLogic::Cells() const {
    std::vector<VerifyBoxItemCtrl*> cells;
    auto grid = W("Grid_VerifyBox");
    if (!grid) return cells;
    const platform::Transform& parent = grid->transform();
    for (int32_t i = 0; i < parent.childCount(); ++i)
        if (auto* cell = parent.GetChild(i).gameObject().GetComponent<VerifyBoxItemCtrl>()) cells.push_back(cell);
    return cells;
}

void VerifyBoxLogic::RefreshBoxItemList() {
    auto grid = W("Grid_VerifyBox");
    auto templ = W("VerifyBoxItem");
    if (!grid || !templ) return;
    templ->SetActive(false);
    std::vector<VerifyBoxItemCtrl*> cells = Cells();
    // Everything is hidden first and the first n × n cells are shown again below. Going from side
    // 4 to side 3 reuses 9 of the 16 cells and leaves 7 hidden for a later, larger grid.
    for (VerifyBoxItemCtrl* cell : cells) cell->gameObject().SetActive(false);
    const int32_t nCells = m_nShowCount * m_nShowCount;
    for (int32_t i = 0; i < nCells; ++i) {
        VerifyBoxItemCtrl* cell = i < static_cast<int32_t>(cells.size()) ? cells[static_cast<size_t>(i)] : nullptr;
        // Handlers are attached only when a cell is created, so a reused cell does not get them
        // twice. They capture this as a plain pointer, so the window must outlive the events of
        // its cells.
        if (!cell) {
            std::shared_ptr<platform::GameObject> obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&grid->transform());
            obj->SetActive(true);
            cell = &obj->AddComponent<VerifyBoxItemCtrl>();
            cell->Init();
            RegisterEventClick(*obj);
            UIMessageManager& events = UIMessageManager::GetInstance();
            events.AddClickNotify(*obj, [this](platform::GameObject& o) { VerifyBoxItemCtrlOnButtonClick(o); });
            events.AddPressNotify(
                *obj, [this](platform::GameObject& o, bool bDown) { VerifyBoxItemCtrlOnBtnPress(o, bDown); });
            events.AddDragEndNotify(*obj, [this](platform::GameObject& source, platform::GameObject& target) {
                VerifyBoxItemCtrlOnDragEnd(&source, &target);
            });
        }
        platform::GameObject& obj = cell->gameObject();
        obj.SetActive(true);
        std::string strIcon;
        // RandFingerSprite also sets m_atlasType, so it must run before UpdateInfo reads that
        // field; neighbouring cells can thus come from different kinds of atlas. In the erasure
        // layout one kind, drawn beforehand, serves the whole grid.
        if (m_eCurShowVerifyType == eShowVerifyType_Finger) strIcon = RandFingerSprite();
        else if (m_eCurShowVerifyType == eShowVerifyType_Erasure) strIcon = ErasureSprite(i);
        cell->UpdateInfo(i, strIcon, m_atlasType, Contains(m_lstAnswer, i), m_fShowTotalTime, m_nShowColorType);
        obj.name = templ->name + IntToString(i);
    }
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    // Arms the replay, which still waits in UpdateUI until m_bIsStart is set as well.
    m_bShowSelItem = true;
}

std::string VerifyBoxLogic::RandFingerSprite() {
    const int32_t v = randBox.GetRandom();
    // An odd draw takes the item pictures, an even one the hero heads.
    m_atlasType = (v % 2 != 0) ? eAtlasShowType::eShowType_Item : eAtlasShowType::eShowType_HeroHead;
    m_lstSpriteName.clear();
    const int32_t nAtlas = randBox.GetRandom();
    auto atlases = Window<ComAtlasLogic>();
    if (!atlases) return {};
    auto atlas = atlases->GetRandAtlas(nAtlas, m_atlasType);
    // An empty atlas must be caught here, because the draw below is used as an index without a
    // further check. The cell then gets an empty picture name.
    if (!atlas || atlas->spriteList.empty()) return {};
    CRandom deck(static_cast<int32_t>(atlas->spriteList.size()));
    return atlas->spriteList[static_cast<size_t>(deck.GetRandom())].name;
}

// Goes through two lists: the cell's entry in m_lstShowErasure is a position in m_lstSpriteName.
// If the first list begins 2, 0, 1, cell 0 shows the third name. An index outside either list
// gives an empty name instead of a read past the end.
std::string VerifyBoxLogic::ErasureSprite(int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(m_lstShowErasure.size())) return {};
    const int32_t nPos = m_lstShowErasure[static_cast<size_t>(nIndex)];
    if (nPos < 0 || nPos >= static_cast<int32_t>(m_lstSpriteName.size())) return {};
    return m_lstSpriteName[static_cast<size_t>(nPos)];
}

// Types other than 0 and 1 change nothing and do not restart the colour timer.
void VerifyBoxLogic::UpdateShowColor() {
    if (m_nShowColorType == 0) UpdateShowSpriteColor();
    else if (m_nShowColorType == 1) UpdateShowWaveColor();
}

void VerifyBoxLogic::RestartColorTimer() {
    m_fCurShowColorTime = 0.0f;
    // Varies the time to the next colour change between draws. A draw of 20 gives 0.7, which with
    // a show time of 0.15 makes 0.15 × 0.7 × 5 = 0.525 seconds; draws of 50 or more are capped at
    // 1 and give 0.75.
    const float fScale = std::min(static_cast<float>(randColorScale.GetRandom() + 50) / 100.0f, 1.0f);
    m_fCurShowColorTotalTime = m_fShowTotalTime * fScale * 5.0f;
}

void VerifyBoxLogic::UpdateShowSpriteColor() {
    // The slider sets the decoys' alpha. Without a slider, or with it at zero, each cell keeps the
    // alpha it has.
    float fAlpha = 0.0f;
    if (auto slider = W("Slider_Box"))
        if (auto* bar = slider->GetComponent<platform::UISlider>()) fAlpha = bar->value;
    for (VerifyBoxItemCtrl* cell : Cells()) {
        if (!cell->gameObject().activeSelf()) continue;
        const int32_t r = randRedBox.GetRandom();
        const int32_t g = randGreenBox.GetRandom();
        const int32_t b = randBlueBox.GetRandom();
        const int32_t x = randBox.GetRandom();
        const int32_t y = randBox.GetRandom();
        const int32_t pic = randBox.GetRandom();
        cell->UpdateSpriteColor(r, g, b, x, y, pic, fAlpha);
    }
    RestartColorTimer();
}

void VerifyBoxLogic::UpdateShowWaveColor() {
    if (m_nShowColorType != 1) return;
    auto center = W("SaveCenter");
    // Returning here skips the timer restart, so UpdateUI tries again on the next frame once the
    // colour time has run out.
    if (!center) return;
    const int32_t b = randBox.GetRandom();
    int32_t x = 0;
    int32_t y = b;
    if (auto view = W("ScrollView_SaveShow"))
        if (auto* panel = view->GetComponent<platform::UIPanel>()) {
            const int32_t w = static_cast<int32_t>(panel->baseClipRegion.z);
            const int32_t h = static_cast<int32_t>(panel->baseClipRegion.w);
            // Centres the draw on zero: with a width of 300, draws from zero up land between -150
            // and 149. The check on the width also prevents a remainder by zero.
            if (w >= 1) x = randBox.GetRandom() % w - w / 2;
            if (h > 0) y = randBox.GetRandom() % h - h / 2;
        }
    platform::Vector3 pos = center->transform().position;
    pos.x = static_cast<float>(x);
    pos.y = static_cast<float>(y);
    center->transform().position = pos;
    if (auto* play = center->GetComponent<platform::UIPlayAnimation>())
        play->Play(platform::UIPlayAnimation::Direction::Forward);
    for (auto* sprite : center->GetComponentsInChildren<platform::UISprite>(false)) {
        const float fr = static_cast<float>(randRedBox.GetRandom()) / 255.0f;
        const float fg = static_cast<float>(randGreenBox.GetRandom()) / 255.0f;
        const float fb = static_cast<float>(randBlueBox.GetRandom()) / 255.0f;
        sprite->color = platform::Color{fr, fg, fb, sprite->color.a};
    }
    RestartColorTimer();
}

void VerifyBoxLogic::Button_StartOnButtonClick() {
    // A deadline already running makes the button do nothing, so a started puzzle is not requested
    // a second time.
    if (m_lEndTime >= 1) return;
    m_bFirst = true;
    VerifyBoxNet::GetInstance().ReqVCodeLookTips(true, 0, 0);
}

void VerifyBoxLogic::Button_RePlayOnButtonClick() { VerifyBoxNet::GetInstance().ReqVCodeLookTips(false, 0, 0); }

// Forgetting lastObj matters as much as hiding the marks: otherwise the cell picked last could not
// be the first one of a new trace.
void VerifyBoxLogic::ClearAllSelCtrl() {
    for (VerifyBoxItemCtrl* cell : Cells()) cell->SetSelect(false);
    lastObj = nullptr;
}

// A positive end time marks the puzzle as started and swaps the start button for the replay
// button. Without bCan the player's trace and the cells stay as they are, and only the deadline
// and the buttons change.
void VerifyBoxLogic::AckRePlay(bool bCan, bool bShowBtn, int64_t lEndTime) {
    m_bFirst = m_bIsStart = lEndTime >= 1;
    RefreshButtons();
    if (bCan) {
        m_lstCurSelIndex.clear();
        ClearAllSelCtrl();
        m_bStarPress = false;
        RefreshBoxItemList();
        m_fCurShowResetTime = 0.0f;
        m_fCurShowResetTotalTime = 5.0f * m_fCurShowTime;
        m_bResetPlayRight = true;
    }
    // Both fields must be set before UpDateTime below, which returns at once without m_bCanSend
    // and reads the new end time.
    m_bCanSend = true;
    m_lEndTime = lEndTime;
    widget::EnableButtonAndCollider(W("Button_RePlay"), bShowBtn);
    UpDateTime();
}

void VerifyBoxLogic::UpDateTime() {
    if (!m_bCanSend) return;
    const bool bDeadline = m_lEndTime >= 1;
    if (bDeadline) {
        const int64_t lNow = CServerTime::Instance().GetNowTime();
        if (m_lEndTime < lNow) {
            // Dropped before sending, so that later calls return at the top and the expired list
            // goes out once. Unlike TryVerifyBoxList, this path sends a list of any length, even
            // an empty one.
            m_bCanSend = false;
            VerifyBoxNet::GetInstance().ReqVerifyCode(&m_lstCurSelIndex, m_eCurShowVerifyType, false);
        } else {
            const int64_t lLeft = m_lEndTime - lNow;
            // With 3725 seconds left the label reads 01:02:05. The hours wrap at 24, so a full day
            // left shows as 00:00:00.
            SetLabel(W("Label_CDTime"),
                     FormatComposite("{0:d2}:{1:d2}:{2:d2}", {(lLeft / 3600) % 24, (lLeft / 60) % 60, lLeft % 60}));
        }
    }
    SetActive(W("Label_CDTime"), bDeadline);
    SetActive(W("Button_OK"), bDeadline);
}

void VerifyBoxLogic::CloseVerfityBox() {
    // Must be cleared before the hide below, which SetVisible would otherwise ignore.
    m_bNeedShow = false;
    m_lEndTime = 0;
    m_bFirst = false;
    if (IsShow()) SetVisible(false);
}

void VerifyBoxLogic::SetVerifyBoxVisable(bool bShow, int32_t nShowCount, int32_t nType) {
    (void)nShowCount;
    (void)nType;
    // A hide through here still goes by SetVisible's rule and has no effect while a puzzle is
    // pending.
    if (IsShow() != bShow) SetVisible(bShow);
}

void VerifyBoxLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    if (!IsShow()) return;
    if (m_eCurShowVerifyType == eShowVerifyType_Finger) {
        // Runs once per armed reset: after the wait the replay begins again at the first cell,
        // with the count of finished rounds back at zero.
        if (m_bResetPlayRight && m_bIsStart) {
            m_fCurShowResetTime += fDTime;
            if (m_fCurShowResetTime >= m_fCurShowResetTotalTime) {
                ClearAllSelCtrl();
                m_fCurShowTime = 0.0f;
                m_nCurPlayCount = 0;
                m_nCurIndex = 0;
                m_bShowSelItem = true;
                RefeshFingerList();
                m_bResetPlayRight = false;
            }
        }
        m_fCurShowColorTime += fDTime;
        if (m_fCurShowColorTime >= m_fCurShowColorTotalTime) UpdateShowColor();
        if (m_bShowSelItem && m_bIsStart) {
            const int32_t k = static_cast<int32_t>(m_lstAnswer.size());
            // Index k, one past the last cell, is a pause of double length between rounds. With
            // four cells and a show time of 0.15 a round takes 4 × 0.15 + 0.30 = 0.90 seconds.
            const float fStep = (m_nCurIndex != 0 && m_nCurIndex == k) ? 2.0f * m_fShowTotalTime : m_fShowTotalTime;
            m_fCurShowTime += fDTime;
            if (m_fCurShowTime + kTimeEpsilon >= fStep) {
                m_fCurShowTime = 0.0f;
                if (m_nCurIndex == k) {
                    ++m_nCurPlayCount;
                    // A play count of zero or less never ends the replay here. With 2 it stops
                    // after the second pause, and the RefeshFingerList call below then switches
                    // off the last highlighted cell.
                    if (m_nPlayCount > 0 && m_nCurPlayCount >= m_nPlayCount) m_bShowSelItem = false;
                }
                ++m_nCurIndex;
                RefeshFingerList();
            }
        }
        if (m_bStarPress) {
            platform::GameObject* obj = GetRayObject();
            // lastObj avoids handling the same cell every frame while the pointer rests on it. The
            // search in the list keeps each cell in the trace at most once, even when the pointer
            // comes back to it later.
            if (obj && obj != lastObj)
                if (VerifyBoxItemCtrl* cell = CellOf(obj); cell && !Contains(m_lstCurSelIndex, cell->GetIndex())) {
                    m_lstCurSelIndex.push_back(cell->GetIndex());
                    cell->SetSelect(true);
                    lastObj = obj;
                }
        }
    }
    // Stands outside the finger branch, so a tip times out in both layouts.
    if (IsShowTips()) {
        m_fCurTipsTime += fDTime;
        if (m_fCurTipsTime >= m_fTolTipsTime) {
            m_fCurTipsTime = 0.0f;
            SetActive(W("Panel_ShowTips"), false);
        }
    }
}

void VerifyBoxLogic::RefeshFingerList() {
    if (!W("Grid_VerifyBox") || m_lstAnswer.empty()) return;
    if (!m_bShowSelItem) {
        if (VerifyBoxItemCtrl* last = CellAt(m_nCurShowSelCell)) last->ShowSelectPlay(false);
        return;
    }
    const int32_t k = static_cast<int32_t>(m_lstAnswer.size());
    // Wraps the index after the pause. An index equal to k is kept and returns just below, which
    // leaves the last highlight standing during the pause.
    if (m_nCurIndex < 0 || m_nCurIndex > k) m_nCurIndex = 0;
    if (m_nCurIndex >= k) return;
    const int32_t nCell = m_lstAnswer[static_cast<size_t>(m_nCurIndex)];
    const std::vector<VerifyBoxItemCtrl*> cells = Cells();
    if (nCell < 0 || nCell >= static_cast<int32_t>(cells.size())) return;
    VerifyBoxItemCtrl* cell = cells[static_cast<size_t>(nCell)];
    if (!cell->gameObject().activeSelf()) return;
    cell->ShowSelectPlay(true);
    // The previous cell is switched off only if it is a different one; otherwise the highlight
    // just started would be cancelled. m_nCurShowSelCell is updated last because this test needs
    // the old value.
    if (m_nCurShowSelCell != nCell)
        if (VerifyBoxItemCtrl* last = CellAt(m_nCurShowSelCell)) last->ShowSelectPlay(false);
    m_nCurShowSelCell = nCell;
}

VerifyBoxItemCtrl* VerifyBoxLogic::CellAt(int32_t nIndex) const {
    const std::vector<VerifyBoxItemCtrl*> cells = Cells();
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(nIndex)];
}

VerifyBoxItemCtrl* VerifyBoxLogic::CellOf(platform::GameObject* obj) {
    return obj ? obj->GetComponent<VerifyBoxItemCtrl>() : nullptr;
}

platform::GameObject* VerifyBoxLogic::GetRayObject() const {
    // Hits that carry no cell component are passed over, and the first cell in hit order wins. The
    // plain pointer returned owns nothing.
    for (const auto& hit : platform::UIPointerCamera::Get().RaycastAll(kMaxRayHits))
        if (hit && CellOf(hit.get())) return hit.get();
    return nullptr;
}

void VerifyBoxLogic::VerifyBoxItemCtrlOnBtnPress(platform::GameObject& obj, bool bDown) {
    (void)obj;
    if (m_eCurShowVerifyType != eShowVerifyType_Finger) return;
    const platform::Vector2 pointer = platform::UIPointerCamera::Get().pointer;
    if (bDown) {
        // A press stops the replay and drops the earlier trace; UpdateUI collects cells from then
        // on. The release only ends the collecting, so the trace stays ready for the OK button.
        m_bShowSelItem = false;
        m_vecStarPos = platform::Vector3{pointer.x, pointer.y, 0.0f};
        m_lstCurSelIndex.clear();
        ClearAllSelCtrl();
        m_bStarPress = true;
    } else {
        m_bStarPress = false;
        m_vecEndPos = platform::Vector3{pointer.x, pointer.y, 0.0f};
    }
}

void VerifyBoxLogic::VerifyBoxItemCtrlOnButtonClick(platform::GameObject& obj) {
    // A click changes nothing in either layout: the path is traced by
    // pressing, the pictures are swapped by dragging.
    (void)obj;
}

void VerifyBoxLogic::VerifyBoxItemCtrlOnDragEnd(platform::GameObject* source, platform::GameObject* target) {
    if (m_eCurShowVerifyType != eShowVerifyType_Erasure) return;
    VerifyBoxItemCtrl* from = CellOf(source);
    VerifyBoxItemCtrl* to = CellOf(target);
    if (!from || !to) return;
    const int32_t a = from->GetIndex();
    const int32_t b = to->GetIndex();
    const int32_t n = static_cast<int32_t>(m_lstShowErasure.size());
    // Dragging cell 0 onto cell 1 turns 2, 0, 1 into 0, 2, 1. The picture names are not drawn
    // again, so Refresh shows the same pictures in their new places.
    if (a >= 0 && b >= 0 && a < n && b < n)
        std::swap(m_lstShowErasure[static_cast<size_t>(a)], m_lstShowErasure[static_cast<size_t>(b)]);
    Refresh();
}

void VerifyBoxLogic::Button_ClearOnButtonClick() {
    m_bShowSelItem = false;
    m_lstCurSelIndex.clear();
    ClearAllSelCtrl();
    m_bStarPress = false;
}

void VerifyBoxLogic::Button_OKOnButtonClick() { TryVerifyBoxList(); }

bool VerifyBoxLogic::TryVerifyBoxList() {
    // A trace needs at least two cells to be sent; a shorter one shows a tip and returns false.
    if (m_lstCurSelIndex.size() > 1) {
        VerifyBoxNet::GetInstance().ReqVerifyCode(&m_lstCurSelIndex, m_eCurShowVerifyType, false);
        return true;
    }
    ShowTips(true, AccountText(eEnumType_NoRightfinger));
    return false;
}

void VerifyBoxLogic::ShowTips(bool bShowTips, const std::string& strTips) {
    SetActive(W("Panel_ShowTips"), bShowTips);
    if (!bShowTips) return;
    SetLabel(W("Label_Tips"), strTips);
    // Restarts the time, so a new tip stays up in full even when it replaces one about to vanish.
    m_fCurTipsTime = 0.0f;
}

bool VerifyBoxLogic::IsShowTips() const {
    auto panel = W("Panel_ShowTips");
    return panel && panel->activeSelf();
}

// The remainder picks a side of 3, 4 or 5: a draw of 7 gives 1 + 3 = 4.
void VerifyBoxLogic::TestVerifyBox() { RandRightFinger(randBox.GetRandom() % 3 + 3); }

void VerifyBoxLogic::RandRightFinger(int32_t nRandCount) {
    const int32_t n = std::clamp(nRandCount, kMinSide, kMaxSide);
    const int32_t nCells = n * n;
    CRandom start(nCells);
    std::vector<int32_t> path{start.GetRandom()};
    int32_t nLength = randBox.GetRandom() % nCells;
    if (nLength <= 3) nLength = 3;
    size_t nLastCandidates = 0;
    // Past the wanted length the walk goes on until a step had just one way to go. On a 3 × 3 grid
    // with length 3, the path 0, 1, 2 had two choices at its last step, so it continues to 5, the
    // only free neighbour, and stops. No cell repeats, so the walk always ends.
    while (static_cast<int32_t>(path.size()) < nLength || nLastCandidates > 1) {
        const int32_t last = path.back();
        const int32_t row = last / n;
        const int32_t col = last % n;
        std::vector<int32_t> candidates;
        const auto consider = [&](int32_t r, int32_t c) {
            if (r < 0 || c < 0 || r >= n || c >= n) return;
            const int32_t cell = r * n + c;
            if (!Contains(path, cell)) candidates.push_back(cell);
        };
        consider(row - 1, col);
        consider(row + 1, col);
        consider(row, col - 1);
        consider(row, col + 1);
        nLastCandidates = candidates.size();
        // A dead end closes the path early, at whatever length it has reached.
        if (candidates.empty()) {
            nLength = static_cast<int32_t>(path.size());
            break;
        }
        if (candidates.size() == 1) {
            path.push_back(candidates.front());
        } else {
            CRandom pick(static_cast<int32_t>(candidates.size()));
            path.push_back(candidates[static_cast<size_t>(pick.GetRandom())]);
        }
    }
    const std::string strTitle = m_strTitle;
    const std::string strText = m_strText;
    const std::vector<int32_t> noShow;
    ShowVerfityBox(strTitle, strText, &path, &noShow, 2, n, eShowVerifyType_Finger, 0.15f);
}

void VerifyBoxLogic::RandRightErasure(int32_t nRandCount) {
    // Sides below 4 become 3 and larger ones are capped. The deck is made for n values, so side 3
    // spreads three pictures over nine cells.
    int32_t n = nRandCount < 4 ? 3 : std::min(nRandCount, kMaxSide);
    CRandom deck(n);
    std::vector<int32_t> show;
    for (int32_t i = 0; i < n * n; ++i) show.push_back(deck.GetRandom());
    RandErasureSprite(n);
    const std::string strTitle = m_strTitle;
    const std::string strText = m_strText;
    const std::vector<int32_t> noPath;
    ShowVerfityBox(strTitle, strText, &noPath, &show, 2, n, eShowVerifyType_Erasure, 0.15f);
}

void VerifyBoxLogic::RandErasureSprite(int32_t nRandCount) {
    const int32_t v = randBox.GetRandom();
    switch (v % 3) {
        case 0: m_atlasType = eAtlasShowType::eShowType_HeroHead; break;
        case 1: m_atlasType = eAtlasShowType::eShowType_Material; break;
        default: m_atlasType = eAtlasShowType::eShowType_Item; break;
    }
    // Emptied before the early returns, so that without a usable atlas no names from an earlier
    // puzzle remain and ErasureSprite gives empty ones.
    m_lstSpriteName.clear();
    const int32_t nAtlas = randBox.GetRandom();
    auto atlases = Window<ComAtlasLogic>();
    if (!atlases) return;
    auto atlas = atlases->GetRandAtlas(nAtlas, m_atlasType);
    if (!atlas || nRandCount < 1 || static_cast<int32_t>(atlas->spriteList.size()) < nRandCount) return;
    CRandom deck(static_cast<int32_t>(atlas->spriteList.size()));
    for (int32_t i = 0; i < nRandCount; ++i)
        m_lstSpriteName.push_back(atlas->spriteList[static_cast<size_t>(deck.GetRandom())].name);
}

}  // namespace tolvane
