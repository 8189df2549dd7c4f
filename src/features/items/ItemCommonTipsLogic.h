#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/items/ItemCommonTipsUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;
class CHero;

// The common item tips (window 23): a read-only description of an item the
// player need not own (a reward, a ware, a drop, a previewed skill): its
// slot with its name, its kind, titled description rows and, for outer
// skills, the attack speed. Its sell and count buttons do nothing.
class ItemCommonTipsLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_ItemCommonTips;
    // One description row: its title and its text.
    using DescEntry = std::pair<std::string, std::string>;

    ItemCommonTipsLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override { Logic::SetVisible(bShow); }
    void UpdateUI(float, float) override {}

    // An item by id, quality (0: the row's first) and count; an id without
    // a row hides the window instead.
    void ShowItemDetail(int32_t nItemID, int32_t nItemQuality, int32_t nItemCount);
    // An item instance with its own quality; a null or empty one, or one
    // without a row, hides the window.
    void ShowItemDetailEx(const CCharItem* pItem);
    void RefeshItemInfoList(const CCharItem* pItem);
    // The titled entries of an item, in display order; an entry whose title
    // or text is empty is left out. pHero is not read.
    static std::vector<DescEntry> GetEquipDetailInfo(const CCharItem* pItem, const CHero* pHero, bool bShowDesc);
    void ShowSecretSkillDetail(int32_t, int32_t, bool) {}
    void ClearData() {}

    void Button_CloseOnButtonClick(platform::GameObject& obj);

    const ItemCommonTipsUI* GetUI() const { return m_ItemCommonTipsUI.get(); }

private:
    void InitData();
    void ShowItemHead(int32_t nItemID, int32_t nQuality, int32_t nCount);
    void RefreshSkillSpeed(int32_t nItemID);

    std::unique_ptr<ItemCommonTipsUI> m_ItemCommonTipsUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstItemDescObj;
};

}  // namespace tolvane
