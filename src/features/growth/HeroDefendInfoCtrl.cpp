/*
 * Draws a hero unit onto a building's defender card. Attach() adds the component once and binds
 * its children; each UpdateDefendInfo() then ends in Refresh(), which writes name, level,
 * experience bar, quality text and stars. The children are held weakly and locked on each use, so
 * a part that is gone is skipped while the rest is still drawn.
 */
#include "features/growth/HeroDefendInfoCtrl.h"

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/items/ItemTips.h"
#include "platform/UIWidgetTweens.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "ui/UILayout.h"

namespace tolvane {

namespace {

// The lock ends when this returns, so the pointer is good only while the object has another owner.
// Use it at once and do not store it.
template <class T>
T* Part(const std::weak_ptr<platform::GameObject>& obj) {
    const auto held = obj.lock();
    return held ? held->GetComponent<T>() : nullptr;
}

void SetText(const std::weak_ptr<platform::GameObject>& obj, const std::string& text) {
    if (auto* label = Part<platform::UILabel>(obj)) label->text = text;
}

}  // namespace

// The names here have to match those Bind() looks up, and the parts must sit directly under the
// card, since Bind() searches direct children.
void HeroDefendInfoCtrl::DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& card) {
    using K = UIWidgetKind;
    for (const char* sprite : {"Sprite_HeroQuallity", "Sprite_HeroPic"})
        widgets.push_back({sprite, K::Sprite, card, ""});
    for (const char* label : {"Label_HeroName", "Label_HeroIntensify", "Label_HeroLevel", "Label_HeroPropertyInfo"})
        widgets.push_back({label, K::Label, card, ""});
    for (int32_t k = 1; k <= 9; ++k) widgets.push_back({"Sprite_Star" + std::to_string(k), K::Sprite, card, ""});
    widgets.push_back({"Slider_HeroLevel", K::Slider, card, ""});
    for (const char* button : {"Button_Hero", "Button_HeroUnLock", "Button_HeroLock"})
        widgets.push_back({button, K::Button, card, ""});
}

// Binding happens only when the component is first added. A second call returns the same card as
// it is, so children replaced in between are not picked up.
HeroDefendInfoCtrl& HeroDefendInfoCtrl::Attach(platform::GameObject& obj) {
    if (auto* card = obj.GetComponent<HeroDefendInfoCtrl>()) return *card;
    auto& card = obj.AddComponent<HeroDefendInfoCtrl>();
    card.Bind();
    return card;
}

void HeroDefendInfoCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Sprite_HeroQuallity = platform::FindDirectChildShared(obj, "Sprite_HeroQuallity");
    m_Sprite_HeroPic = platform::FindDirectChildShared(obj, "Sprite_HeroPic");
    m_Label_HeroName = platform::FindDirectChildShared(obj, "Label_HeroName");
    m_Label_HeroIntensify = platform::FindDirectChildShared(obj, "Label_HeroIntensify");
    m_Label_HeroLevel = platform::FindDirectChildShared(obj, "Label_HeroLevel");
    m_Label_HeroPropertyInfo = platform::FindDirectChildShared(obj, "Label_HeroPropertyInfo");
    // The array counts from 0 and the names from 1: index 0 holds "Sprite_Star1" and index 8
    // "Sprite_Star9".
    for (size_t k = 0; k < m_Sprite_Star.size(); ++k)
        m_Sprite_Star[k] = platform::FindDirectChildShared(obj, "Sprite_Star" + std::to_string(k + 1));
    m_Slider_HeroLevel = platform::FindDirectChildShared(obj, "Slider_HeroLevel");
    m_Button_Hero = platform::FindDirectChildShared(obj, "Button_Hero");
    m_Button_HeroUnLock = platform::FindDirectChildShared(obj, "Button_HeroUnLock");
    m_Button_HeroLock = platform::FindDirectChildShared(obj, "Button_HeroLock");
}

// The building is ignored here, so m_eShowDefendType keeps its value; the other overload is the
// one that records it.
void HeroDefendInfoCtrl::UpdateDefendInfo(const CHero* pHero, eDefendType) {
    if (pHero) Refresh(pHero);
}

// The building is recorded even when the roster has no placeholder for it; the card then keeps
// what it showed before.
void HeroDefendInfoCtrl::UpdateDefendInfo(eDefendType eType) {
    m_eShowDefendType = eType;
    if (const auto placeholder = GameHeroMgr::GetInstance().GetHeroByDefendBuild(eType)) Refresh(placeholder.get());
}

void HeroDefendInfoCtrl::Refresh(const CHero* pHero) {
    if (!pHero) return;
    const CHeroTable* heroes = CHeroTable::Instance();
    // Checked before anything is written, so a unit without a table row leaves the whole card
    // unchanged.
    if (!heroes || !heroes->GetHeroPair(pHero->ID())) return;
    // A butler unit gets a fixed text as its name and an empty quality text, while level, bar and
    // stars are drawn as for other units.
    const bool bButler = pHero->IsButlerHero();
    SetText(m_Label_HeroName,
            bButler ? ItemTips::Text(91) : LogicCommon::GetHeroColorName(pHero->ID(), pHero->GetQuality(), false));
    SetText(m_Label_HeroLevel, FormatComposite("Lv{0}", {pHero->GetLevel()}));
    const CExp_HeroTable* levels = CExp_HeroTable::Instance();
    // The need comes from the row of the next level: at level 12 the row of 13 is read, and 250 of
    // 1000 experience gives 0.25. Without such a row the bar keeps its earlier value. Both sides
    // are cast first, since an integer division would drop the fraction.
    if (const CExp_HeroPair* next = levels ? levels->GetExp_HeroPair(pHero->GetLevel() + 1) : nullptr)
        if (auto* bar = Part<platform::UISlider>(m_Slider_HeroLevel))
            // A need of 0 or less shows the bar full.
            bar->value = next->m_lNeedExp > 0
                             ? static_cast<float>(pHero->GetExp()) / static_cast<float>(next->m_lNeedExp)
                             : 1.0f;
    SetText(m_Label_HeroIntensify,
            bButler ? std::string() : LogicCommon::GetHeroColorQuality(pHero->GetQuality(), pHero->GetStarLevel()));
    SetStar(pHero->GetStarLevel());
}

// With nStar 3 the indexes 0 to 2 are shown and the rest hidden. 0 or less hides all nine, and 9
// or more shows all nine.
void HeroDefendInfoCtrl::SetStar(int32_t nStar) {
    for (size_t k = 0; k < m_Sprite_Star.size(); ++k)
        if (const auto star = m_Sprite_Star[k].lock()) star->SetActive(nStar >= static_cast<int32_t>(k) + 1);
}

// Needs the play-animation, the sprite and the alpha tween on the button itself; if one is missing
// nothing changes. A tween that is already enabled is left alone, so repeated calls for a butler
// do not start it again.
void HeroDefendInfoCtrl::ShowButtonTween(bool bButlerHero) {
    // The play-animation of "Button_Hero" plays its own object.
    const auto button = m_Button_Hero.lock();
    if (!button || !button->GetComponent<platform::UIPlayAnimation>()) return;
    auto* sprite = button->GetComponent<platform::UISprite>();
    auto* tween = button->GetComponent<platform::TweenAlpha>();
    if (!sprite || !tween) return;
    if (!bButlerHero) {
        // The tween may have left the sprite partly faded, so stopping it is not enough and the
        // colour is written back too.
        sprite->color = m_colNormal;
        tween->enabled = false;
    } else if (!tween->enabled) {
        tween->PlayForward();
    }
}

// The caller gets no ownership; the result is null once the button is gone.
platform::GameObject* HeroDefendInfoCtrl::GetButton_HeroObject() const { return m_Button_Hero.lock().get(); }

}  // namespace tolvane
