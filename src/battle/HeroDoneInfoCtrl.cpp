/*
 * Fills one cell with a hero's icon, quality, level, experience bar, gained experience and
 * level-up mark. InitHeroData is the entry point; it falls back to ClearData and hides the cell
 * when there is no hero or no table row. Both make sure that Awake has collected the child widgets
 * first. The widgets are held weakly and written through small helpers that skip absent ones.
 */
#include "battle/HeroDoneInfoCtrl.h"

#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "ui/UICommon.h"

namespace tolvane {

namespace {

constexpr int32_t kGainedExpText = 836;  // "{0}{1}": an empty first argument, the gain

// Like the three helpers below, does nothing when the part was never found or is already
// destroyed, so a cell lacking a part can still be filled.
void Show(const std::weak_ptr<platform::GameObject>& obj, bool bShow) {
    if (const auto held = obj.lock()) held->SetActive(bShow);
}

void SetText(const std::weak_ptr<platform::GameObject>& obj, const std::string& text) {
    if (const auto held = obj.lock())
        if (auto* label = held->GetComponent<platform::UILabel>()) label->text = text;
}

void SetSprite(const std::weak_ptr<platform::GameObject>& obj, const std::string& name) {
    if (const auto held = obj.lock())
        if (auto* sprite = held->GetComponent<platform::UISprite>()) sprite->spriteName = name;
}

void SetBar(const std::weak_ptr<platform::GameObject>& obj, float value) {
    if (const auto held = obj.lock())
        if (auto* bar = held->GetComponent<platform::UISlider>()) bar->value = value;
}

// The bar of the shown level: full at the quality's top level or without the
// next level's row.
float ExpBar(const CHero& hero) {
    const CQualityTable* qualities = CQualityTable::Instance();
    const CQualityPair* quality = qualities ? qualities->GetQualityPair(hero.GetQuality(true)) : nullptr;
    // Without a quality row the top level is unknown, and the bar stays empty rather than full.
    if (!quality) return 0.0f;
    const int32_t nLevel = hero.GetLevel(true);
    const CExp_HeroTable* exps = CExp_HeroTable::Instance();
    const CExp_HeroPair* next = exps ? exps->GetExp_HeroPair(nLevel + 1) : nullptr;
    // The missing row is tested first because the last test reads it; that test also keeps a zero
    // requirement out of the division below.
    if (!next || nLevel == quality->m_nHeroMaxLv || next->m_lNeedExp == 0) return 1.0f;
    // With 30 experience and 120 needed for the next level the bar stands at 0.25. The casts keep
    // the division from dropping the fraction.
    return static_cast<float>(hero.GetExp(true)) / static_cast<float>(next->m_lNeedExp);
}

}  // namespace

void HeroDoneInfoCtrl::Awake() {
    m_bAwake = true;
    platform::GameObject& cell = gameObject();
    const std::pair<const char*, std::weak_ptr<platform::GameObject>*> parts[] = {
        {"Sprite_HeroHeadQuality", &m_Sprite_HeroHeadQuality},
        {"Sprite_HeroHead", &m_Sprite_HeroHead},
        {"Sprite_HeroHeadBg", &m_Sprite_HeroHeadBg},
        {"Label_HeroLevel", &m_Label_HeroLevel},
        {"Label_HeroExp", &m_Label_HeroExp},
        {"Slider_HeroExp", &m_Slider_HeroExp},
        {"Sprite_LvlUpBg", &m_Sprite_LvlUpBg},
    };
    // Looks at direct children only; a name that is not found leaves its handle empty.
    for (const auto& [name, part] : parts)
        if (platform::GameObject* child = platform::FindDirectChild(cell, name)) *part = child->weak_from_this();
}

void HeroDoneInfoCtrl::InitHeroData(const CHero* pHero, int32_t nAddExpValue, bool bLevelUpSucc) {
    // A cell may be filled before its Awake has run; without this the handles would be empty and
    // the writes below would be lost.
    if (!m_bAwake && hasGameObject()) Awake();
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = pHero && heroes ? heroes->GetHeroPair(pHero->ID()) : nullptr;
    // Stored before the row is checked, so the id is known even for a hero that cannot be shown.
    if (pHero) m_lOnlyID = pHero->OnlyID();
    if (!row) {
        // A hero unit without a row stays remembered.
        ClearData(pHero == nullptr);
        if (hasGameObject()) gameObject().SetActive(false);
        return;
    }
    // Undoes the hiding done by an earlier call without a usable hero, which matters when a cell
    // is filled again.
    if (hasGameObject()) gameObject().SetActive(true);
    Show(m_Sprite_HeroHead, true);
    SetSprite(m_Sprite_HeroHead, row->m_strSmallIconName);
    Show(m_Sprite_HeroHeadQuality, true);
    SetSprite(m_Sprite_HeroHeadQuality, UICommon::GetIconQualityName(pHero->GetQuality(true), false));
    SetText(m_Label_HeroLevel, IntToString(pHero->GetLevel(true)));
    SetBar(m_Slider_HeroExp, ExpBar(*pHero));
    // A gain of zero or less hides the label, and its old text is left in place unseen.
    Show(m_Label_HeroExp, nAddExpValue > 0);
    if (nAddExpValue > 0) {
        // A gain of 250 put into "{0}{1}" after the empty first argument reads "250".
        SetText(m_Label_HeroExp, FormatComposite(common_net::Text(kGainedExpText), {std::string(), nAddExpValue}));
    }
    Show(m_Sprite_LvlUpBg, bLevelUpSucc);
}

// Resets the contents but leaves the cell's own visibility to the caller. With bResetID false the
// remembered id survives while the icon, quality, gain and level-up mark are hidden and the level
// reads 0.
void HeroDoneInfoCtrl::ClearData(bool bResetID) {
    if (!m_bAwake && hasGameObject()) Awake();
    if (bResetID) m_lOnlyID = 0;
    Show(m_Sprite_HeroHead, false);
    Show(m_Sprite_HeroHeadQuality, false);
    SetText(m_Label_HeroLevel, std::string("0"));
    SetBar(m_Slider_HeroExp, 0.0f);
    Show(m_Label_HeroExp, false);
    Show(m_Sprite_LvlUpBg, false);
}

template class platform::CloneableComponent<HeroDoneInfoCtrl>;

}  // namespace tolvane
