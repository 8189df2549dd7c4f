/*
 * Drives the cultivation window between the selected hero, the tables and the widgets. InitData
 * binds the widgets and buttons, and showing the window runs Refresh, which fills the panel chosen
 * by m_eShowType. A click goes the other way: the two Ope methods read the hero again, check
 * material and maximum, and pass a request to HeroWuXingNet. The hero's values are not changed
 * here, so a step becomes visible with a Refresh after the answer has been applied.
 */
#include "features/growth/HeroWuXingLogic.h"

#include <algorithm>

#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/growth/HeroWuXingNet.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroHeadCtrl.h"
#include "features/items/ItemTips.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CPack.h"
#include "player/MainBag.h"
#include "settings/CColor_Configure.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"

namespace tolvane {

namespace {

// Gives null for a missing object as well as for a missing component, so the setters below skip a
// widget the window does not have.
template <class T>
T* Part(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

void SetText(const std::shared_ptr<platform::GameObject>& obj, const std::string& text) {
    if (auto* label = Part<platform::UILabel>(obj)) label->text = text;
}

void SetValue(const std::shared_ptr<platform::GameObject>& obj, float fValue) {
    if (auto* slider = Part<platform::UISlider>(obj)) slider->value = fValue;
}

void Enable(const std::shared_ptr<platform::GameObject>& obj, bool bEnable) {
    if (auto* button = Part<platform::UIButton>(obj)) button->isEnabled = bEnable;
}

// A stored value as the player reads it: divided by 100, single precision.
std::string Hundredths(int32_t nValue) { return FloatToString(static_cast<float>(nValue / 100.0)); }

// Per mille to percent with the decimal kept: 125 becomes 12.5 before the sign is added.
std::string Percent(int32_t nPerMille) { return FloatToString(static_cast<float>(nPerMille) / 10.0f) + "%"; }

// The colour covers only the held count, since [-] closes it before the slash. Holding 3 of 5
// gives "3[-]/5" behind the not-met colour; holding exactly 5 already counts as met.
std::string MaterialText(int32_t nItemID, int32_t nNeed) {
    const int32_t nHave = MainBagCount(nItemID);
    const std::string strColour =
        CColor_Configure::Instance().getColorString(nHave >= nNeed ? CC_Meet_Color : CC_NotMeet_Color);
    return FormatComposite("{0}{1}[-]/{2}", {strColour, nHave, nNeed});
}

// An item without a table row clears the sprite name, so the icon of an earlier item does not
// stay.
void SetIcon(const std::shared_ptr<platform::GameObject>& obj, int32_t nItemID) {
    const CItemPair* row = ItemRow(nItemID);
    if (auto* sprite = Part<platform::UISprite>(obj)) sprite->spriteName = row ? row->m_strIconFile : std::string();
}

void DrawHead(const std::shared_ptr<platform::GameObject>& obj, int32_t nHeroID, int32_t nQuality) {
    if (auto* head = Part<HeroHeadCtrl>(obj)) head->InitHeroHead(nHeroID, nQuality);
}

// A cultivation step the bag cannot pay: the tip names the material and what
// is missing.
bool CanPay(int32_t nItemID, int32_t nNeed) {
    // The tip shows the shortage, not the price: 3 held of 5 needed reports 2. Without an item row
    // the step is still refused, but no tip appears.
    const int32_t nHave = MainBagCount(nItemID);
    if (nHave >= nNeed) return true;
    if (const CItemPair* row = ItemRow(nItemID))
        ItemTips::Show(ItemTips::Format(71, {row->GetItemName(), FormatComposite("{0}", {nNeed - nHave})}));
    return false;
}

}  // namespace

std::shared_ptr<platform::GameObject> HeroWuXingLogic::Widget(std::string_view name) const {
    return m_HeroWuXingUI ? m_HeroWuXingUI->Get(name) : nullptr;
}

void HeroWuXingLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

// Without a root object m_HeroWuXingUI stays null; Widget() then returns null for each name and
// the refresh methods have nothing to write to.
void HeroWuXingLogic::InitData() {
    if (!m_RootObj) return;
    m_HeroWuXingUI = std::make_unique<HeroWuXingUI>(*m_RootObj);
    const auto wire = [this](const char* name, std::function<void(platform::GameObject&)> onClick) {
        const auto obj = Widget(name);
        if (!obj) return;
        RegisterButton(*obj, std::move(onClick), *this);
    };
    wire("Button_PeiYang", [this](platform::GameObject&) { OpeHeroWuXing(); });
    wire("Button_PeiYangZZ", [this](platform::GameObject&) { OpeHeroZiZhi(); });
    wire("Button_CloseWuXing", [this](platform::GameObject& o) { Button_CloseZiZhiOnButtonClick(o); });
    wire("Button_CloseZiZhi", [this](platform::GameObject& o) { Button_CloseZiZhiOnButtonClick(o); });
    // The component is added only where the head has none, so running this again does not stack a
    // second one. Awake() is called by hand straight after adding.
    for (const char* head : {"CurHeroHead", "NextHeroHead"})
        if (const auto obj = Widget(head); obj && !obj->GetComponent<HeroHeadCtrl>())
            obj->AddComponent<HeroHeadCtrl>().Awake();
}

void HeroWuXingLogic::ShowWuXing(eHeroWuXingShowType eShowType) {
    // Set before SetVisible(true), because that call runs Refresh, which reads the type to pick
    // the panel.
    m_eShowType = eShowType;
    if (!IsShow()) SetVisible(true);
}

// Hiding ends after the base call. Showing fills the widgets first and then plays the opening
// animation, so the animation starts with current values.
void HeroWuXingLogic::SetVisible(bool bVisible) {
    Logic::SetVisible(bVisible);
    if (!bVisible) return;
    Refresh();
    PlayAnim(true);
}

void HeroWuXingLogic::PlayAnim(bool bForward) {
    // While a request holds the network lock no animation starts, which also means a close click
    // does not close the window until the answer is in.
    if (LogicCommonNet::IsLock()) return;
    if (auto* play = Part<platform::UIPlayAnimation>(Widget("HeroWuXing"))) {
        play->Play(bForward ? platform::UIPlayAnimation::Direction::Forward
                            : platform::UIPlayAnimation::Direction::Reverse);
        return;
    }
    // Reached only without an animation component: closing then hides the window directly.
    // SetVisible(false) returns before its PlayAnim call, so the two do not call each other in a
    // loop.
    if (!bForward) SetVisible(false);
}

void HeroWuXingLogic::Button_CloseZiZhiOnButtonClick(platform::GameObject&) {
    m_eShowType = eHShow_ZiZhi;
    PlayAnim(false);
}

// Without a selected hero the widgets keep what they last showed. Otherwise at most one panel is
// active, and only that one is filled.
void HeroWuXingLogic::Refresh() {
    const auto hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    if (const auto panel = Widget("Panel_ZiZhi")) panel->SetActive(m_eShowType == eHShow_ZiZhi);
    if (const auto panel = Widget("Panel_WuXing")) panel->SetActive(m_eShowType == eHShow_WuXing);
    if (m_eShowType == eHShow_ZiZhi) RefreshZiZhi(*hero);
    else if (m_eShowType == eHShow_WuXing) RefreshWuXing(*hero);
}

void HeroWuXingLogic::RefreshWuXing(CHero& hero) {
    const CHero_WuXingTable* table = CHero_WuXingTable::Instance();
    if (!table) return;
    // The raw integer is both the table key and the progress value; only the text is divided by
    // 100. A step adds 1 to it, so 250 is followed by 251, read as 2.51.
    const int32_t w = hero.GetBaseAttribute(eFightingLV1_WuXin);
    const int32_t q = hero.GetQuality();
    const int32_t nMax = table->m_nMaxWuXingValue;
    const bool bBelowMax = w < nMax;
    const CHero_WuXingPair* row = table->GetHero_WuXingPair(w);
    DrawHead(Widget("CurHeroHead"), hero.ID(), q);
    SetText(Widget("Label_CurSkillCntMax"), FormatComposite("{0}", {row ? row->m_nSkillCntMax : 0}));
    SetText(Widget("Label_CurWuXingValue"), FloatToString(hero.GetWuXing()));

    int32_t nq = row ? row->m_nQualityMax : q;
    const CHero_WuXingPair* next = bBelowMax ? table->GetHero_WuXingPair(w + 1) : nullptr;
    // Below the maximum the previewed quality is higher than the current row's. With 3 now, a next
    // row of 5 gives 5, while a next row of 3, or no next row, gives 3 + 1 = 4. At the maximum the
    // current row's quality is repeated.
    if (bBelowMax) nq = next && next->m_nQualityMax > nq ? next->m_nQualityMax : nq + 1;
    DrawHead(Widget("NextHeroHead"), hero.ID(), nq);
    // Below the maximum a missing next row shows 0 skills; at the maximum the current count is
    // shown again.
    const int32_t nNextSkills = bBelowMax ? (next ? next->m_nSkillCntMax : 0) : (row ? row->m_nSkillCntMax : 0);
    SetText(Widget("Label_NextSkillCntMax"), FormatComposite("{0}", {nNextSkills}));
    SetText(Widget("Label_NextWuXingValue"), Hundredths(bBelowMax ? w + 1 : w));

    // The bar runs from the lowest value of this quality to the lowest value of the next one. With
    // lo 100, hi 300 and w 150 it stands at 50 / 200 = 0.25.
    const int32_t lo = table->GetMinWuXingValueByQuality(q);
    const int32_t hi = table->GetMinWuXingValueByQuality(q + 1);
    if (bBelowMax) {
        // A span of nothing (or less) shows the bar full.
        SetValue(Widget("Slider_PeiYang"),
                 hi - lo > 0 ? static_cast<float>(static_cast<double>(w - lo) / (hi - lo)) : 1.0f);
        SetText(Widget("Label_PeiYangValue"), FormatComposite("{0}/{1}", {Hundredths(w), Hundredths(hi)}));
    } else {
        SetValue(Widget("Slider_PeiYang"), 1.0f);
        SetText(Widget("Label_PeiYangValue"), ItemTips::Text(175));
    }
    if (row) {
        SetText(Widget("Label_NeedMaterial"), MaterialText(row->m_nMaterialID, row->m_nMaterialCnt));
        SetIcon(Widget("Sprite_WXNeedMatIcon"), row->m_nMaterialID);
    }
    // Only the maximum disables the button. Missing material leaves it clickable, and CanPay then
    // tells the player what is short.
    Enable(Widget("Button_PeiYang"), bBelowMax);
}

void HeroWuXingLogic::RefreshZiZhi(CHero& hero) {
    const CHero_ZiZhiTable* table = CHero_ZiZhiTable::Instance();
    if (!table) return;
    const int32_t v = hero.GetBaseAttribute(eFightingLV1_ZiZhi);
    const CHero_ZiZhiPair* cur = table->GetHero_ZiZhiPairByValue(v);
    // The next column relies on row ids being consecutive; a gap after the current id counts as
    // having no next row.
    const CHero_ZiZhiPair* next = cur ? table->GetHero_ZiZhiPair(cur->m_nID + 1) : nullptr;
    const bool bAtMax = v >= table->m_nMaxZiZhiValue;
    // Fills one side's seven labels; side is "Cur" or "Next" and becomes part of the widget name,
    // as in Label_CurGeniusQ1. The count shown is one below the stored one and not under 0: 4
    // shows 3, while 1 and 0 both show 0.
    const auto column = [this](const char* side, const CHero_ZiZhiPair& row) {
        const std::string prefix = std::string("Label_") + side;
        SetText(Widget(prefix + "GeniusCnt"), FormatComposite("{0}", {std::max(row.m_nGeniusCount - 1, 0)}));
        const int32_t rates[] = {row.m_nRate1, row.m_nRate2, row.m_nRate3, row.m_nRate4, row.m_nRate5, row.m_nRate6};
        for (int32_t q = 1; q <= 6; ++q) SetText(Widget(prefix + "GeniusQ" + std::to_string(q)), Percent(rates[q - 1]));
    };
    if (cur) column("Cur", *cur);
    const bool bNext = next && !bAtMax;
    // The next labels are switched off when there is no further row or the value is at its
    // maximum; otherwise they would keep an older row's text.
    if (const auto obj = Widget("Label_NextGeniusCnt")) obj->SetActive(bNext);
    for (int32_t q = 1; q <= 6; ++q)
        if (const auto obj = Widget("Label_NextGeniusQ" + std::to_string(q))) obj->SetActive(bNext);
    if (bNext) column("Next", *next);

    float a = static_cast<float>(v / 100.0);
    float b = 0.0f;
    float c = a;
    bool bFull = bAtMax;
    // Progress runs between the rows for genius count n and n + 1. If a check or lookup fails, b
    // stays 0 and c stays equal to a, so the bar is empty unless bAtMax already made it full.
    if (cur && v >= cur->m_nZiZhiValue) {
        const int32_t n = cur->m_nGeniusCount;
        if (n < table->m_nMaxZiZhiCount) {
            const CHero_ZiZhiPair* lo = table->GetHero_ZiZhiPairByCount(n);
            const CHero_ZiZhiPair* hi = table->GetHero_ZiZhiPairByCount(n + 1);
            if (lo && hi) {
                // The upper value is counted in, hence the + 1 here and in c. With lo 1000, hi
                // 1999 and v 1250 the span is 1000, b is 0.25 and the text reads 12.50/20.00.
                const int32_t span = hi->m_nZiZhiValue - lo->m_nZiZhiValue + 1;
                if (span >= 1) b = static_cast<float>(v - lo->m_nZiZhiValue) / static_cast<float>(span);
                c = static_cast<float>((hi->m_nZiZhiValue + 1) / 100.0);
                if (a > c) a = c;
            }
        } else {
            // Reaching the highest count is full even when v is still under the maximum value, so
            // the button goes off as well.
            bFull = true;
            b = 1.0f;
            c = a;
        }
    }
    SetValue(Widget("Slider_PeiYangZZ"), bFull ? 1.0f : b);
    SetText(Widget("Label_PeiYangValueZZ"), bFull ? ItemTips::Text(1352) : FormatComposite("{0:F2}/{1:F2}", {a, c}));
    if (cur) {
        SetText(Widget("Label_NeedMaterialZZ"), MaterialText(cur->m_nNeedID, cur->m_nNeedCount));
        SetIcon(Widget("Sprite_ZZNeedMatIcon"), cur->m_nNeedID);
    }
    Enable(Widget("Button_PeiYangZZ"), !bFull);
}

// Works from the hero's present value, not from what the labels show. The cost is checked before
// the maximum, so a short bag gives its tip even at the maximum; with enough material there,
// nothing is sent.
void HeroWuXingLogic::OpeHeroWuXing() {
    const auto hero = HeroData::GetInstance().Hero();
    const CHero_WuXingTable* table = CHero_WuXingTable::Instance();
    if (!hero || !table) return;
    const int32_t w = hero->GetBaseAttribute(eFightingLV1_WuXin);
    const CHero_WuXingPair* row = table->GetHero_WuXingPair(w);
    if (!row || !CanPay(row->m_nMaterialID, row->m_nMaterialCnt)) return;
    if (w + 1 <= table->m_nMaxWuXingValue) HeroWuXingNet::Instance().ReqOpeHeroWuXing(hero->OnlyID(), true);
}

void HeroWuXingLogic::OpeHeroZiZhi() {
    const auto hero = HeroData::GetInstance().Hero();
    const CHero_ZiZhiTable* table = CHero_ZiZhiTable::Instance();
    if (!hero || !table) return;
    const int32_t v = hero->GetBaseAttribute(eFightingLV1_ZiZhi);
    // Looked up by value, because a row here covers a range of values; the WuXing step uses its
    // value as the key. The false below tells the server side which of the two is raised.
    const CHero_ZiZhiPair* row = table->GetHero_ZiZhiPairByValue(v);
    if (!row || !CanPay(row->m_nNeedID, row->m_nNeedCount)) return;
    if (v + 1 <= table->m_nMaxZiZhiValue) HeroWuXingNet::Instance().ReqOpeHeroWuXing(hero->OnlyID(), false);
}

}  // namespace tolvane
