#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/QuickSellUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;

// The quick sell window (window 60): every unlocked, non-set item of one
// type (equipment or skill books) and of the ticked qualities is sold in
// one request. It shows how many would go and for how much, checks bag room
// for the materials and gems intensified or gem-set equipment gives back,
// and asks first before such equipment goes.
class QuickSellLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_QuickSell;
    using ItemPtr = std::shared_ptr<CCharItem>;

    QuickSellLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override { Logic::SetVisible(bShow); }
    void UpdateUI(float, float) override {}

    // Opens for the item type with nothing ticked.
    void ShowQuickSellItem(int32_t type);
    void ResetSelQuality();
    // The toggle of the quality was changed: its tick follows it.
    void SelQuaity(int32_t nQuality);
    void AddQuaity(int32_t nQuality);
    void RemoveQuality(int32_t nQuality);
    std::shared_ptr<platform::GameObject> GetToggleQuality(int32_t nIndex) const;
    void RefreshSelQualityList();
    void RefreshInfo();
    void Refresh();
    void TryQuickSellItem();
    void QuickSellItemCallBack(bool bPressYes);

    // The main bag's items the ticks select; none without a tick. nMoney:
    // price times count over them, in 64 bits.
    std::vector<ItemPtr> Candidates(int64_t& nMoney) const;

    const QuickSellUI* GetUI() const { return m_QuickSellUI.get(); }

    std::vector<int32_t> m_lstSelQuality;
    int32_t m_eCurItemType = 10;

private:
    void InitData();

    std::unique_ptr<QuickSellUI> m_QuickSellUI;
};

}  // namespace tolvane
