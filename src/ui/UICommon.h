/*
 * Declares one class of static helpers that windows call to fill, clear and badge item slots,
 * colour buttons, place scroll views and draw lines. Callers pass in the widget to change, so no
 * instance is needed. The fill calls differ in how the item is named: by item id, by a character's
 * item, by sprite name, or by an id in one of four shops. The only state is a set of static
 * pointers shared by all callers, so nothing in them may be relied on between calls.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "tables/CShopTable.h"
#include "ui/ComAtlasUI.h"

namespace tolvane {

namespace platform {
class UIGrid;
class UIScrollView;
class UISprite;
}  // namespace platform
// Both types are named here only through pointers and references, so a forward declaration is
// enough; a source file that reads their members must include the full definitions.
class CCharItem;
struct CItemPair;

// The colour sets of button labels.
enum class eButtonColorType : int32_t {
    eType_SubPageBtn1 = 0,
    eType_GrayBtn = 1,
    eType_ToggleBtn = 2,
    eType_ToggleBtnEx = 3,
    eType_VPRc = 4,
    eType_EquipBtn = 5,
    // One past the last label set: values 0 to 5 name sets and 6 is the bound. A new set goes
    // before this entry and raises it.
    eType_ButonMax = 6,
};

// Which way a grid scrolls.
enum class eGridShowPosType : int32_t {
    ePosType_Width = 0,
    ePosType_Height = 1,
};

// The item-slot helpers shared by every window: a slot is a widget group
// whose parts are direct children with fixed names; each fill touches only
// the parts the slot has. Also the red-point badge, button label colours,
// scroll-view positioning and clipping, line sprites and material lists.
class UICommon {
public:
    // The child names of an item slot.
    static constexpr const char* s_strIcon = "Item_Icon";
    static constexpr const char* s_strCount = "Label_Count";
    static constexpr const char* s_strGround = "Item_Quality";
    static constexpr const char* s_strName = "Item_name";
    static constexpr const char* s_strTextureEffect = "Texture_Effect";
    static constexpr const char* s_strAlert = "tishi";
    static constexpr const char* s_strIntensify = "Item_Intensify";
    static constexpr const char* s_strSuiPianIcon = "Item_SuiPianIcon";
    // Same text as s_strIcon, so a lookup by either constant matches the same child; if the child
    // is renamed, both must change.
    static constexpr const char* s_strIconGem = "Item_Icon";
    static constexpr const char* s_strLock = "Label_Lock";

    // Scratch of the last fill, read only within that call.
    static const CItemPair* s_pItemCom;
    // These are raw pointers, so holding one here keeps neither a widget nor a table row alive.
    // Unlike the constexpr names above, each needs a definition in exactly one source file.
    static platform::GameObject* s_transTemp;
    static const CShopPair* s_pShopItemCom;
    static const CCartShopPair* s_pCartShopItemCom;
    static const CSecretShopPair* s_pSecretShopItemCom;
    static const CTournShopPair* s_pTournShopItemCom;

    using Slot = platform::GameObject*;

    // The id is 16 bits wide, so a larger value wraps on the way in: 65536 arrives as 0. With four
    // arguments the count is requested, and every other option stays off.
    static void SetItemBaseIcon(Slot slot, uint16_t ustItemID, int32_t nQuality, int32_t nCount,
                                bool bIsEffectEnable = false, bool bShowGray = false, bool bShowBagCount = false,
                                bool bIsShowCount = true, bool bShowItemName = false, bool bShowMinusNumber = false,
                                bool bShowPlusSymbol = false, bool bShowQiangHua = false);
    // A pointer as third argument selects this overload. It has no defaults, so all nine arguments
    // must be given.
    static void SetItemBaseIcon(Slot slot, uint16_t ustItemID, const CCharItem* pCharItem, bool bIsEffectEnable,
                                bool bShowItemName, bool bShowQiangHua, bool bNextQiangHua, bool bShowItemCount,
                                bool bNextUpgrade);
    // There is no item id here, so the sprite name, atlas choice and item name must all come from
    // the caller. The flags don't follow the order of the first overload: bIsShowCount comes right
    // after bShowGray, with no bShowBagCount between them. Swapped bools still compile.
    static void SetItemBaseIcon(Slot slot, const std::string& strIconName, int32_t nQuality,
                                eAtlasShowType eShowAtlasType, int32_t nCount, bool bIsEffectEnable, bool bShowGray,
                                bool bIsShowCount, bool bShowMinusNumber, bool bShowPlusSymbol,
                                const std::string& strItemName);
    // The default item id is 32 bits wide here, so an id above 65535 reaches this call unchanged,
    // unlike in the overloads that take a uint16_t.
    static void SetItemBaseIcon_Custom(Slot slot, int64_t lOnlyID, int32_t nDefItemID, bool bIsEffectEnable,
                                       bool bShowItemName, bool bShowGray);
    // The four shop variants take identical parameter lists, so only the function name says which
    // shop an id belongs to; the compiler accepts an id from another shop.
    static void SetShopItemBaseIcon(Slot slot, int32_t nShopID, int32_t nQuality, int32_t nCount, bool bShowGray,
                                    bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber, bool bShowPlusSymbol);
    static void SetCartShopItemBaseIcon(Slot slot, int32_t nShopID, int32_t nQuality, int32_t nCount, bool bShowGray,
                                        bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber,
                                        bool bShowPlusSymbol);
    static void SetSecretShopItemBaseIcon(Slot slot, int32_t nShopID, int32_t nQuality, int32_t nCount, bool bShowGray,
                                          bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber,
                                          bool bShowPlusSymbol);
    static void SetTournShopItemBaseIcon(Slot slot, int32_t nShopID, int32_t nQuality, int32_t nCount, bool bShowGray,
                                         bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber,
                                         bool bShowPlusSymbol);
    static void SetFateBaseIcon(Slot slot, int32_t nFateID, int32_t nLevel);
    static void SetUISpriteIcon(platform::UISprite* sprite, uint16_t ustItemID, const std::string& strSpriteObjName,
                                bool bSetAtlas);
    static void SetIconEnable(Slot slot, bool bEnable, bool bOnlyIcon);
    static void ClearItemIcon(Slot slot, bool bShowQuality, bool bUnLock);
    static void ClearItemIconEffect(Slot slot);

    static std::string GetIconQualityName(int32_t nQuality, bool bCircle = false);
    // The icon sprite of an item row; a skill item without one shows its
    // skill's icon.
    static std::string GetItemIconName(const CItemPair& row);
    static void ShowAlert(platform::GameObject* obj, bool bShow);
    static void ShowListNum(platform::GameObject* parent, int32_t num);
    // "{0} * {1}" lines of name and count, in the map's order, joined by
    // line breaks.
    static std::string GetItemListDesc(const DictionaryView<int32_t, int32_t>* items);
    static void SetButtonColor(platform::GameObject* obj, bool bIsEnable, eButtonColorType eBtnType);
    static void SetScrollViewInitPos(platform::GameObject* objParent, bool bResetZ);
    static void SetScrollViewPos(platform::UIGrid* grid, int32_t nIndex, eGridShowPosType ePosType, int32_t nMaxCount);
    static void ResetScrollViewPos(platform::UIScrollView* scrollView);
    static void ResetScrollViewPosByGrid(platform::UIGrid* grid);
    static void InitClip(platform::UIScrollView* scrollView);
    // Both points are passed by value, so the caller's vectors stay as they were.
    static void UpdateLineAngle(platform::GameObject* obj, platform::Vector3 vecStartPos, platform::Vector3 vecEndPos);

    static void Reset();
};

}  // namespace tolvane
