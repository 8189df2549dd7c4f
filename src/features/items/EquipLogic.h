#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/items/EquipUI.h"
#include "messages/SReward.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;
struct CEquipMakePair;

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

    // ---- the make page ----

    void ClearSpeMaterial();
    // Slot i's only id; 0 for an empty slot or an index past the slots.
    int64_t GetSpeMaterialID(int32_t i) const;
    bool IsCanSelMaterial() const;
    bool IsHaveMaterial() const;
    bool IsHaveSpeMaterial() const;
    void ClearSelSpeMaterialID(int32_t i);
    // Shows the recipe of that id (none below 1) with its slots and costs.
    void RefeashEquipMake(int32_t nEquipID, bool bReset);
    void RefreshSpeMaterial();
    void RefreshMakeList(bool bReset);
    // Without bShowTips only the two slots count: both must hold bag items.
    bool IsCanMake(const CEquipMakePair* pMakePair, bool bShowTips);
    void ReqMakeEquip();
    // A slot clicked: takes its material out.
    void TryAddSpeMaterial(int32_t nIndex);

    // ---- the resolve page ----

    void ShowOneKeyResloveUI(bool bShow);
    void ShowGetItemUI(bool bShow);
    // A resolve the server accepted: the listed items leave the bag, the
    // gained ones are shown.
    void ShowResolveGetItem(const std::vector<int64_t>& lstSelEquipOnlyID, const std::vector<SReward>& lstGetItem);
    void RefreshResolveInfo(bool bReset);
    void SelQuaity(int32_t nQuality);
    void UpdateSelResolveEquip();
    void ReqResolveEquip();

private:
    void InitData();
    void RefreshShow();
    void RefreshQHEquipList(bool bReset);
    void EquipItemOnButtonClick(platform::GameObject& obj);
    void RefeashQiangHua(const CCharItem* pItem);
    void SelWeaponType(int32_t nKind, const char* toggle);
    // The pool's cell at index i, cloned from the template under the grid
    // past the pool's end; onClick (when given) and the press sound wired.
    std::shared_ptr<platform::GameObject> PoolCell(std::vector<std::weak_ptr<platform::GameObject>>& pool, size_t i,
                                                   platform::GameObject& templ, platform::GameObject& grid,
                                                   std::function<void(platform::GameObject&)> onClick);
    static void HidePool(const std::vector<std::weak_ptr<platform::GameObject>>& pool, size_t nFrom, bool bStopEffect);
    // The main bag's item of that only id, or none.
    static std::shared_ptr<CCharItem> BagItem(int64_t lOnlyID);
    // The main bag's items of an item type in the order the lists show.
    static std::vector<std::shared_ptr<CCharItem>> SortedBagItems(int32_t nType);
    // A ticked toggle adds its value to the list (once), an unticked one
    // takes it out.
    void FollowToggle(std::string_view toggle, std::vector<int32_t>& list, int32_t nValue) const;
    const CEquipMakePair* SelMakePair() const;
    void EquipItem_MakeOnButtonClick(platform::GameObject* obj);
    void RefreshCanResolveEquipLst(bool bReset);
    void RefreshGetItem();
    void RefreshOneKeyResolve();
    void RefreshResolveEquipLstEffect();
    void EquipItem_ResolveOnButtonClick(platform::GameObject& obj);
    void SelectEquipCallBack(bool bPressYes);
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
    std::vector<std::weak_ptr<platform::GameObject>> m_lstResolveEquipObj;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstGetItemObj;
    std::vector<SReward> m_lstGetItem;
    // The recipe shown on the make page by id (0: none), and the one the
    // first material picked.
    int32_t m_nSelMakePair = 0;
    int32_t m_nMakeItemID = 0;
    std::array<int64_t, 2> m_lstSpeMaterial{};
    int32_t m_nSelMaterialIndex = -1;
    bool m_bVisibleShowGetItem = false;
    bool m_bVisibleShowOneKeyResolve = false;
};

}  // namespace tolvane
