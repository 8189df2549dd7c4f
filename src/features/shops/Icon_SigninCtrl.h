#pragma once

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/WidgetLookup.h"

namespace tolvane {

struct CSigninPair;

// A day of the sign-in list: its label, background, finished mark and the
// reward, an item slot or a hero head.
class Icon_SigninCtrl : public platform::Component {
public:
    // bCurSign and bCanSign change nothing.
    void UpdateSignItemInfo(const CSigninPair& row, bool bFinishReward, bool bCurSign, bool bCanSign);
    // The row's reward: the hero preview card or the item's tip.
    void Button_SigninItemOnBtnClick();

    platform::GameObject* GetIcon_ItemObject() const { return platform::FindOwnChild(*this, "Icon_Item"); }
    platform::GameObject* GetIcon_HeroHeadObject() const { return platform::FindOwnChild(*this, "Icon_HeroHead"); }

    int32_t m_nID = 0;

private:
};

}  // namespace tolvane
