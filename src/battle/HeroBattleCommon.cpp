/*
 * Stateless helpers that turn hero ids, text ids and quality numbers into rows, strings and
 * colours, asking the shared tables on each call; ShowTip and StarText both go through Text.
 */
#include "battle/HeroBattleCommon.h"

#include "core/CompositeFormat.h"
#include "settings/CColor_Configure.h"
#include "tables/CHeroTable.h"
#include "tables/CStringTable.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::hero_battle {

namespace {

ColorConfigure QualityKey(int32_t nQuality) {
    // The quality keys must lie in one unbroken run: quality 2 gives the key two after
    // CC_CHATCHN_HYPER_QUALITY_0. Callers pass only qualities that have a key.
    return static_cast<ColorConfigure>(CC_CHATCHN_HYPER_QUALITY_0 + nQuality);
}

}  // namespace

const CHeroPair* HeroRow(int32_t nHeroID) {
    const CHeroTable* heroes = CHeroTable::Instance();
    return heroes ? heroes->GetPair(nHeroID) : nullptr;
}

platform::Color QualityColor(int32_t nQuality) { return CColor_Configure::Instance().getColorex(QualityKey(nQuality)); }

std::string QualityColorTag(int32_t nQuality) {
    return CColor_Configure::Instance().getColorString(QualityKey(nQuality));
}

const std::string& Text(int32_t nID) {
    // Static because a reference is returned; a local string would be gone by then.
    static const std::string kEmpty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : kEmpty;
}

void ShowTip(int32_t nID) {
    const std::string& strText = Text(nID);
    if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
}

// Without the word, 3 stars give just "3".
std::string StarText(int32_t nStar) { return FormatComposite("{0}{1}", {nStar, Text(eEnumType_steps)}); }

void TintButton(platform::GameObject& obj, const platform::Color& color, bool bDisabledToo) {
    auto* button = obj.GetComponent<platform::UIButton>();
    if (!button) return;
    button->defaultColor = color;
    button->pressed = color;
    button->hover = color;
    // Otherwise the disabled tint stays as it was.
    if (bDisabledToo) button->disabledColor = color;
    // Falls back to the object itself when the target is unset or already destroyed.
    const auto target = button->tweenTarget.lock();
    platform::GameObject& shown = target ? *target : obj;
    if (auto* sprite = shown.GetComponent<platform::UISprite>()) sprite->color = color;
}

}  // namespace tolvane::hero_battle
