#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/WidgetLookup.h"

namespace tolvane {

struct CGiftPair;
class GiftLogic;

// A gift pack cell: name, price, icon, rewards and the bought mark, with
// the buy that checks what the server would refuse before asking it.
class GiftItemCtrl : public platform::Component {
public:
    void Init(GiftLogic& window);
    void UpdateGiftItem(const CGiftPair* pack, int32_t nIndex);
    void SetLine(int32_t nIndex);
    void RefreshRewardItem(const CGiftPair& pack);
    void Button_ByOnButtonClick();

    platform::GameObject* GetButton_ByObj() const { return platform::FindOwnChild(*this, "Button_Buy"); }
    const CGiftPair* m_pGiftPair = nullptr;

private:
    platform::GameObject* InScroll(const char* name) const;

    GiftLogic* m_pWindow = nullptr;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstShowObj;
};

}  // namespace tolvane
