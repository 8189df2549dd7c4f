#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "features/shops/VPRcData.h"
#include "features/shops/VPRcUI.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

struct CDiamondPair;
struct CFundPair;
class Msg_S_C_Control_CDCode;
class Msg_S_C_Rc;
class CardIconCtrl;
class VPRcItemCtrl;

// The recharge window (46): currency packs, month cards, daily packs and
// level funds, with the limited level gift over the first three pages.
// Every buy goes through ByVPItemByID: local checks, the waiting panel,
// then the platform payment; nothing the player holds changes before the
// server's recharge result.
class VPRcLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_VPRc;
    using ABSucceedTouTiaoCallBack = std::function<void(const CDiamondPair&)>;

    VPRcLogic() : Logic(kWindowID) {}
    ~VPRcLogic() override;

    void InitLogic(const std::string& rootName) override;
    // Opening starts on the month-card page.
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }

    void Refresh(bool bReset, bool bFirstOpen);
    void SetCurShowType(eDiamond_ShowType eType, bool bFirstOpen);
    void Button_CloseOnButtonClick();
    void CheckAlert() { ChangeAlert(); }
    void ChangeAlert();
    void RefreshTime();
    void UpDateEarnings() {}

    // ---- the detail panel ----
    void ShowRcItemDetail(bool bShow);
    void SetRcItemDetail(const CDiamondPair* pack);
    void BySelRc();

    // ---- the limited gift and the level funds ----
    void RefreshLimitGift(bool bReset);
    void Button_GetLimitOnButtonClick() { TryByLevelGift(); }
    void Button_GiftOnButtonClick();
    // The limited gift's hero cell shows the hero on the preview card; an
    // item cell shows the item's tip.
    void Button_HeroOnButtonClick(platform::GameObject& obj);
    void Button_ByitemOnButtonClick(platform::GameObject& obj);
    // The fund group on offer: the first whose pack is not bought or has a
    // step left to claim, else the last; none without funds.
    void GetFund(std::vector<const CFundPair*>& lstFund, int32_t& nDiamondID) const;

    // A reward icon's click shows the item tip of the id its name holds.
    void RegisterRewardItemBtnOnClick(platform::GameObject* obj);
    void Button_RewardItemOnButtonClick(platform::GameObject& obj);

    // ---- rules other windows read ----
    static int32_t GetByFightSpeed();
    static int32_t ByVPCount();

    // ---- buying ----
    void ByVPItemByID(int32_t nID);
    bool CheckCanBy(int32_t nID) const;
    void ByVPItem(const std::string& strSendString);
    void ReqAB(const std::string& strSendString);
    void ByVPItemByEscB();
    void TryByLevelGift();
    void TryStartDayReward(int32_t nID);
    static void BSucceed(int32_t nItemID, bool bRestore, int64_t n64OrderID);
    // A delivered recharge: redraw, the notice of what was gained, the VIP
    // state; false for a pack the table lacks.
    static bool ByResult(const Msg_S_C_Rc& msg);
    static void ByTips(const std::string& strText);
    static std::string Rcbate_Server(int32_t nItemID, int32_t nCount);
    static void SetABSucceedTouTiaoCallBack(ABSucceedTouTiaoCallBack callback) {
        m_ABSucceedTouTiaoCallBack = std::move(callback);
    }
    void SetCurOPDiamondPair(const CDiamondPair* pack) { m_pCurOPDiamondPair = pack; }
    // The alternate-content switch of a control message: work type 0 turns
    // it on, 1 off. False while the window has no pack cell template.
    bool OnMsgAckControlWork(const Msg_S_C_Control_CDCode& msg);

    VPRcUI* GetVPRcUI() const { return m_VPRcUI.get(); }

    const CDiamondPair* m_pCurOPDiamondPair = nullptr;
    int32_t m_nLvGiftIndex = 0;
    int32_t m_nFundDiamondID = 0;
    std::vector<const CFundPair*> m_lstFundAll;

private:
    void InitData();
    void RefreshBtnShow();
    template <class Cell>
    void RefreshPacks(eDiamond_ShowType ePage, const char* grid, const char* templ,
                      DictionaryView<int32_t, std::weak_ptr<platform::GameObject>>& cells, bool bReset);
    void RefreshCard();
    // The card's behaviour, added with its price and reward clicks when the
    // card has none yet; none without the card.
    CardIconCtrl* CardCell(const char* name);
    void RefreshFigtInfo(bool bReset);
    void RefreshGiftItem(bool bReset);
    void RefreshLimitTime();
    void RefreshLimiteRewardItem(const DictionaryView<int32_t, int32_t>* rewards, int32_t nHeroID);

    static ABSucceedTouTiaoCallBack m_ABSucceedTouTiaoCallBack;

    std::unique_ptr<VPRcUI> m_VPRcUI;
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_mapShow;
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_mapDayObj;
    std::weak_ptr<platform::GameObject> m_pSelRcCtrl;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstLimiteItemObj;
    std::weak_ptr<platform::GameObject> m_pLimiteHeroObj;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstFundObj;
};

}  // namespace tolvane
