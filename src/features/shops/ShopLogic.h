#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shops/ShopUI.h"
#include "platform/GameObject.h"
#include "tables/CShopTable.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

class CCharItem;
class HeroAnim;
class ShopItemInfoCtrl;

// What a goods row sells: the main-shop table calls heroes 1 and items 2,
// the other shelf tables the other way round; an unknown key sells neither.
enum class eShopGoods : int32_t { eNone, eHero, eItem };
eShopGoods ShopGoodsOf(const CShopPair& pair);
eShopGoods ShopGoodsOf(const CCartShopPair& pair);
eShopGoods ShopGoodsOf(const CSecretShopPair& pair);
eShopGoods ShopGoodsOf(const CTournShopPair& pair);

// The shop window (2): one shelf of goods cells at a time, a header with the
// shelf's title and money, and a buy panel where the player picks a count of
// 1 to 99 and buys through the server. Every shelf but the tournament one
// lists, checks and buys main-shop rows.
class ShopLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Shop;
    static constexpr int32_t kMaxCount = 99;

    ShopLogic() : Logic(kWindowID) {}
    ~ShopLogic() override;

    void InitLogic(const std::string& rootName) override;
    // Showing also shows the home bar, the shelf part and the money bar,
    // and redraws header and shelf from the top of the list.
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }

    // Header and shelf; nothing while the window is hidden.
    void Refresh(bool bReset);

    // Holds the goods in its shelf's slot with the item, opens the buy panel
    // and shows or hides the shelf part. Only the main-shop row also selects
    // the Shop shelf.
    void ShowByItem(const CShopPair* pair, std::shared_ptr<CCharItem> pCharItem, bool bShowBase);
    void ShowByItem(const CCartShopPair* pair, std::shared_ptr<CCharItem> pCharItem, bool bShowBase);
    void ShowByItem(const CSecretShopPair* pair, std::shared_ptr<CCharItem> pCharItem, bool bShowBase);
    void ShowByItem(const CTournShopPair* pair, std::shared_ptr<CCharItem> pCharItem, bool bShowBase);
    // Opens the window on the buy panel of the first main-shop row selling
    // the item; nothing for an id below 1 or an item no row sells.
    void TryShowByItem(int32_t nItemID, bool bShowBase);

    // The purchase check: money, limit, roster or bag room; hero goods ask
    // first, the rest is bought at once.
    void TryByItem(int32_t nID, std::shared_ptr<CCharItem> pCharItem);
    // The purchase after the answer: the row and shelf the check used.
    void ShopByCallBack(bool bYesBtn);
    // The open (forward) or close animation.
    void PlayEquipIntensifyAnim(bool bForward);

    // The window's step of a successful purchase answer: goods that reached
    // their limit close the buy panel.
    void AckTryByShopItem(int32_t nShopID, int32_t nShopCnt);
    void AckTryByShopItemEx(int32_t nShopID, int32_t nShopCnt, int32_t nShopType);

    eShop_ShelfType CurShopType() const { return m_eCurShopType; }
    void CurShopType(eShop_ShelfType eType) { m_eCurShopType = eType; }
    int32_t Count() const { return m_Count; }
    void Count(int32_t nCount) { m_Count = nCount; }

    // True when the limited row has reached its limit (counter of its
    // shelf: tournament 9, every other 8).
    template <class Pair>
    static bool IsSoldOut(const Pair& pair, bool bTourn);

    ShopUI* GetShopUI() const { return m_ShopUI.get(); }

private:
    void InitData();
    void InitHeroAnim();
    void RefreshBtnShow();
    void RereshTournShop(bool bReset);
    template <class Pair, class Draw>
    void RefreshList(const std::vector<std::unique_ptr<Pair>>& rows, bool bTourn, bool bReset, Draw draw);
    ShopItemInfoCtrl* CellAt(size_t nIndex);
    void SetShopByVisable(bool bShow);
    void RefreshShopBy();
    void ShowCount();
    void SetShopBase(bool bShowBase);
    void DeleteShopItem();
    void ClearShopInfo();
    void AddCount(int32_t nAdd);

    void Button_CloseOnButtonClick();
    void Button_CloseBuyOnButtonClick();

    std::unique_ptr<ShopUI> m_ShopUI;
    eShop_ShelfType m_eCurShopType = eShelfType_Shop;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstSpeShop;
    const CShopPair* m_pShopPair = nullptr;
    const CCartShopPair* m_pCartShopPair = nullptr;
    const CSecretShopPair* m_pSecretShopPair = nullptr;
    const CTournShopPair* m_pTournShopPair = nullptr;
    std::shared_ptr<CCharItem> m_pShopCharItem;
    int32_t m_Count = 1;
    int32_t m_nSelID = 0;
    std::shared_ptr<CCharItem> m_pSelCharItem;
    // The shelf whose table the selection came from.
    eShop_ShelfType m_eSelShopType = eShelfType_Shop;
    HeroAnim* m_pHeroAnim = nullptr;
};

}  // namespace tolvane
