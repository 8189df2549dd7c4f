#pragma once

#include <cstdint>
#include <string>

#include "core/NumberText.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

// What the line-up window and its cells share: the quality colours, the
// texts and the button tints.

namespace tolvane {
struct CHeroPair;
}

namespace tolvane::hero_battle {

// The hero table's row of that id; null without the table or the row.
const CHeroPair* HeroRow(int32_t nHeroID);
// The named colour of quality q, and its colour tag.
platform::Color QualityColor(int32_t nQuality);
std::string QualityColorTag(int32_t nQuality);
// The string table's text; empty without the table or the row.
const std::string& Text(int32_t nID);
// A floating tip; an empty text shows nothing.
void ShowTip(int32_t nID);
// The star level followed by the star word.
std::string StarText(int32_t nStar);
// The default, pressed, hover and disabled tints of the object's button, and
// the sprite of its tween target.
void TintButton(platform::GameObject& obj, const platform::Color& color, bool bDisabledToo);

}  // namespace tolvane::hero_battle
