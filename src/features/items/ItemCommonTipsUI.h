/*
 * Gives the item tips logic access to its widgets without owning them. The constructor binds the
 * widgets once, and the accessors turn the stored weak pointers into shared ones on request. A
 * result can therefore be null, either because the widget was not found or because it has since
 * been destroyed, and callers test it before use.
 */
#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the common item tips: the widgets tagged "UI/ItemCommonTips",
// bound by name. Every accessor gives none for a widget the layout lacks.
class ItemCommonTipsUI {
public:
    // Uses root only for the lookups and keeps no reference to it.
    explicit ItemCommonTipsUI(platform::GameObject& root);
    // Static, so the layout can be had before a root or a view exists.
    static UIWindowLayout Layout();

    // As with the accessors below, the result keeps the widget alive while the caller holds it, so
    // it should be fetched for each use and not stored.
    std::shared_ptr<platform::GameObject> GetItemCommonTipsObject() const { return m_ItemCommonTips.lock(); }
    std::shared_ptr<platform::GameObject> GetItemInfoObject() const { return m_ItemInfo.lock(); }
    // The template the description rows are cloned from, not a row on display; the logic keeps it
    // hidden.
    std::shared_ptr<platform::GameObject> GetItemDescObject() const { return m_ItemDesc.lock(); }
    std::shared_ptr<platform::GameObject> GetSecretDetailObject() const { return m_SecretDetail.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return m_Button_Close.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_SellObject() const { return m_Button_Sell.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_AddCountObject() const { return m_Button_AddCount.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_SubCountObject() const { return m_Button_SubCount.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_ItemTypeObject() const { return m_Label_ItemType.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_ItemFromObject() const { return m_Label_ItemFrom.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_SkillSpeedObject() const { return m_Label_SkillSpeed.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_SkillActObject() const { return m_Label_SkillAct.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_SellCountObject() const { return m_Label_SellCount.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_SellPriceObject() const { return m_Label_SellPrice.lock(); }
    std::shared_ptr<platform::GameObject> GetScrollView_EquipDetailInfoObject() const {
        return m_ScrollView_EquipDetailInfo.lock();
    }
    // The parent of the cloned description rows.
    std::shared_ptr<platform::GameObject> GetTable_ItemDescObject() const { return m_Table_ItemDesc.lock(); }

private:
    // Weak pointers, so the view does not keep widgets alive once their window is destroyed. The
    // order matches the constructor's initialiser list, as members are initialised in order of
    // declaration.
    std::weak_ptr<platform::GameObject> m_ItemCommonTips;
    std::weak_ptr<platform::GameObject> m_ItemInfo;
    std::weak_ptr<platform::GameObject> m_ItemDesc;
    std::weak_ptr<platform::GameObject> m_SecretDetail;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Button_Sell;
    std::weak_ptr<platform::GameObject> m_Button_AddCount;
    std::weak_ptr<platform::GameObject> m_Button_SubCount;
    std::weak_ptr<platform::GameObject> m_Label_ItemType;
    std::weak_ptr<platform::GameObject> m_Label_ItemFrom;
    std::weak_ptr<platform::GameObject> m_Label_SkillSpeed;
    std::weak_ptr<platform::GameObject> m_Label_SkillAct;
    std::weak_ptr<platform::GameObject> m_Label_SellCount;
    std::weak_ptr<platform::GameObject> m_Label_SellPrice;
    std::weak_ptr<platform::GameObject> m_ScrollView_EquipDetailInfo;
    std::weak_ptr<platform::GameObject> m_Table_ItemDesc;
};

}  // namespace tolvane
