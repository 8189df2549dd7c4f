// The defender cards of buildings, as the common logic fills them.

#include "character/LogicCommon.h"
#include "features/growth/HeroDefendInfoCtrl.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"

namespace tolvane {

namespace {

// Null for a null object and for one without the component, so the methods below do nothing on an
// object that InitHeroDefend or other code has not given a card.
HeroDefendInfoCtrl* Card(platform::GameObject* obj) { return obj ? obj->GetComponent<HeroDefendInfoCtrl>() : nullptr; }

}  // namespace

void LogicCommon::InitHeroDefend(platform::GameObject* obj) {
    if (obj) HeroDefendInfoCtrl::Attach(*obj);
}

void LogicCommon::RefreshDefendHero(platform::GameObject* obj, eDefendType eType) {
    if (HeroDefendInfoCtrl* card = Card(obj)) card->UpdateDefendInfo(eType);
}

void LogicCommon::RefreshDefendHero(platform::GameObject* obj, const CHero* pHero) {
    HeroDefendInfoCtrl* card = Card(obj);
    // A null hero leaves the card as it is; it does not empty it.
    if (card && pHero) card->UpdateDefendInfo(pHero, eDB_None);
}

void LogicCommon::RefreshDefendHeroByID(platform::GameObject* obj, int64_t lHeroOnlyID) {
    // The card is looked for first, so the roster is not searched when there is nothing to fill.
    // An unknown hero leaves the card unchanged.
    if (!Card(obj)) return;
    if (const auto hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false)) RefreshDefendHero(obj, hero.get());
}

platform::GameObject* LogicCommon::GetDefendHeroBtn(platform::GameObject* obj) {
    const HeroDefendInfoCtrl* card = Card(obj);
    return card ? card->GetButton_HeroObject() : nullptr;
}

}  // namespace tolvane
