#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "features/items/CangKuUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;

// The warehouse window (window 82): the warehouse pack's items sorted in
// one cell each, how full it is, a click that moves an item back into the
// bag, the switch to the bag beside the warehouse, and more places bought
// with silver.
class CangKuLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_CangKu;
    using ItemPtr = std::shared_ptr<CCharItem>;

    CangKuLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Shown: the purchase panel hidden, the tab bar hidden, sized and drawn.
    void SetVisible(bool bShow) override;
    // Clips the cells' effects again once the list has moved by a third of
    // a cell.
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh(bool bReset);
    void RefreshCangkuItem(bool bReset);
    void RefreshBtnShow();
    void RefreshByInfo();
    void ShowByVisable(bool bShow);
    void TryReqBySpoilBag();
    void InitViewClip();
    void InitSubData();
    void InitScrollView();

    const CangKuUI* GetUI() const { return m_CangKuUI.get(); }

    std::vector<ItemPtr> m_lstAllItem;
    DictionaryView<int32_t, std::shared_ptr<platform::GameObject>> m_mapShowItem;
    int32_t m_cellHeight = 0;
    bool m_bInit = false;
    float lastY = 0.0f;

private:
    void InitData();
    float ScrollY() const;

    std::unique_ptr<CangKuUI> m_CangKuUI;
};

}  // namespace tolvane
