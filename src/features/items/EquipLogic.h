#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/items/EquipUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;

// The forge's pages.
enum class eEquipOpeType : int32_t {
    eType_QiangHua = 0,
    eType_Make = 1,
    eType_Resolve = 2,
    eType_LevelUp = 3,
    eType_Upgrade = 4,
    eType_Max = 5,  // no page, while the page changes
};

// The forge window (20): the worn and bagged equipment with the intensify
// page's costs and request, and the pages of making and resolving. Items
// move between the bag and the hero units while it is open, so the window
// keeps the selected item and cell by only id and looks them up again.
class EquipLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Equip;
    EquipLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing empties the choices of the pages and redraws.
    void SetVisible(bool bVisable) override;
    void UpdateUI(float, float) override {}

    // Opens the window on that page (the main screen: the make page).
    void ShowEquip(eEquipOpeType eType);
    void Refresh(bool bReset);
    void ClearData();
    void SetCurShowType(eEquipOpeType eType);
    void ShowIntensifyEff(bool bShow);
    void ShowEquipList(bool bShow, bool bShowEquipType);
    void RefreshQiangHuaInfo(bool bReset) { RefreshQHEquipList(bReset); }
    // The wearer of a worn item by its only id; 0 for a bag item.
    int64_t GetHeroIDByEquip(int64_t lItemID) const;
    void ReqIntensifyEquip();

    eEquipOpeType CurShowType() const { return m_eCurShowType; }
    // The item on the intensify panel, looked up again; none when it left.
    CCharItem* SelItem() const;

private:
    void InitData();
    void RefreshShow();
    void RefreshQHEquipList(bool bReset);
    void EquipItemOnButtonClick(platform::GameObject& obj);
    void RefeashQiangHua(const CCharItem* pItem);
    void SelWeaponType(int32_t nKind, const char* toggle);
    void Close();
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const;
    void ShowWidget(std::string_view name, bool bShow) const;
    void SetText(std::string_view name, const std::string& text) const;

    std::unique_ptr<EquipUI> m_EquipUI;
    eEquipOpeType m_eCurShowType = eEquipOpeType::eType_QiangHua;
    // The selected item by only id (0: none).
    int64_t m_lSelItemOnlyID = 0;
    std::weak_ptr<platform::GameObject> m_pEquipSelCtrl;
    // Worn item only id -> its wearer's hero only id, rebuilt with the list.
    std::map<int64_t, int64_t> m_dicHeroEquip;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstEquipObj;
    std::vector<int32_t> m_lstSelWeaponType;
    std::vector<int64_t> m_lstSelWaitResolve;
    std::vector<int32_t> m_lstSelQuality;
    std::vector<int32_t> m_lstSpeMatType;
    bool m_bVisibleShowGetItem = false;
    bool m_bVisibleShowOneKeyResolve = false;
};

}  // namespace tolvane
