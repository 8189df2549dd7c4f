#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/FightRecords.h"
#include "messages/SReward.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;
class DoneBattleUI;
class MSG_S_C_AckBattleResult;

enum eDoneBattleType : int32_t {
    eDoneBattleType_Succed = 0,
    eDoneBattleType_Failure = 1,
    eDoneBattleType_Max = 2,
};

// The key of a shown reward: its kind and its id.
struct CShowRewardItemCompare {
    enum eEnumType : int32_t { eEnumType_Item = 0, eEnumType_Hero = 1000, eEnumType_Max = 1001 };
    int32_t m_nType = eEnumType_Item;
    int32_t m_nItemID = 0;
    bool operator==(const CShowRewardItemCompare&) const = default;
};

// The battle result window (window 10): win or loss, the hero units that
// fought with the experience they gained, the rewards, and on a loss the
// ways back. It decides, when the result is shown, which closing requests go
// to the server, and where the main role goes when the player leaves.
class DoneBattleLogic : public Logic {
public:
    static constexpr float kWaitResultSeconds = 10.0f;
    static constexpr int32_t kNoItem = 65535;
    static constexpr int32_t kLiLianItemID = 3;  // training experience
    static constexpr int32_t kMoneyItemID = 1;
    static constexpr int32_t kHeroCells = 5;

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_DoneBattle;

    DoneBattleLogic();
    ~DoneBattleLogic() override;

    // The result of a fight is awaited from the server; false without the
    // window.
    static bool WaitingServerResult();

    // ---- the window (DoneBattleLogic.cpp) ----
    void InitLogic(const std::string& rootName) override;
    void InitData();
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    void DoneBattleType(int32_t nType);
    int32_t DoneBattleType() const { return m_eDoneBattleType; }
    void OnDoneBattle();
    void UpdateDoneBattleVisable();
    void ReqResult(bool bServer);
    void RefeashDoneBattleInfo(bool bDoneBattleSuc);
    void InitBattleReliveInfo();
    void InitBattleHeroInfo();

    void Button_DoneBattleOnButtonClick();
    void Button_DoneBattleFailureOnButtonClick();
    void Button_DiamondReliveOnButtonClick();
    void Button_AdvertiseOnButtonClick();
    void CloseDoneBattle();
    void DoneFight();
    void ClearOtherData();
    void ChangeMap(bool bReturnMainCity);
    // Asks the exploration window to return to the city.
    void ReturnMainCtiy();

    DoneBattleUI* GetUI() const { return m_DoneBattleUI.get(); }
    int32_t ShowCurLayer = 0;

    // ---- rewards and drops (DoneBattleRewards.cpp) ----
    void AddDropItem(int32_t nItemID, int32_t nItemCount, int32_t nQuality);
    void AddDropEquip(int64_t lOnlyID) { m_lstDropEquip.push_back(lOnlyID); }
    void AddDropItemTips(int32_t nItemID, int32_t nItemCount);
    int32_t GetDropItemTipsCount(int32_t nItemID) const;
    int32_t GetDropQuality(int32_t nItemID) const;
    void ClearDropItem() { m_dicDorpItem.Clear(); }
    void ClearDropEquip() { m_lstDropEquip.clear(); }
    void ClearDropItemTips() { m_dicDorpItemTips.Clear(); }
    void ClearAddHeroExp();
    void ClearDrop();
    void AddBattleResult(const MSG_S_C_AckBattleResult* msg);
    void AddServerFightResult(const std::vector<CDoneBattleHeroLevelUp>* sBattleHeroExp,
                              const std::vector<int32_t>* nMaterial, const std::array<int64_t, 5>* nDropItemID);
    void AddArenaResult(const std::vector<int32_t>* nMaterial, const std::array<int64_t, 5>* nDropItemID);
    void CheckArenaReward();
    void RandRewardItem(bool bRandMaterial = false, bool bRandEquip = false);
    const DictionaryView<int32_t, int32_t>& GetRewardItem();
    void RefeashItem();
    void RefeashRewardItemInfo();
    void RefeashLostItemInfo();
    void ClearAllItemObj();
    void ClearAll();
    // The reward grid lays its cells out again at once.
    void RepositionRewardGrid();
    void ShowDropTips();
    void DelMonsterMapPoint(int32_t nElementPointID);
    std::shared_ptr<CHero> CerateRewardHero();
    int32_t GetDropEquipCount() const { return m_DoneBattleEquipCount; }
    void AddRewardToSpoilPack() {}
    void Button_RewarditemOnButtonClick(platform::GameObject& obj);

    // Dropped items by id, as item id -> count in arrival order.
    DictionaryView<int32_t, int32_t> GetDropItems() const;
    const DictionaryView<int32_t, int32_t>& GetDropItemTips() const { return m_dicDorpItemTips; }
    const std::vector<int64_t>& GetDropEquips() const { return m_lstDropEquip; }

    // ---- state ----
    int32_t m_eDoneBattleType = eDoneBattleType_Max;
    float m_fDelayedShowEndFight = -1.0f;
    float m_fWaitResultTime = -1.0f;
    bool m_bWaitServerResult = false;
    // The last wait for the server's result ran out without an answer: the
    // fight was left without its rewards. Cleared when a result is shown.
    bool m_bResultTimedOut = false;
    bool m_bNeedDone = false;
    uint64_t m_lElementOnlyID = 0;
    int32_t m_nElementPointID = 0;
    bool m_bBoomFight = false;
    bool m_bWaitFailAnim = false;
    bool PlayEndCut = true;
    int32_t m_DoneBattleEquipCount = 0;

    DictionaryView<int32_t, SReward> m_dicDorpItem;
    std::vector<int64_t> m_lstDropEquip;
    DictionaryView<int32_t, int32_t> m_dicDorpItemTips;
    DictionaryView<int64_t, CDoneBattleHeroLevelUp> m_dicAddHeroExp;
    int32_t m_nGetExp = 0;
    int32_t m_nGetLiLian = 0;
    int32_t m_nGetMoney = 0;
    DictionaryView<int32_t, int32_t> m_mapRewardItemCount;
    std::map<int32_t, std::shared_ptr<platform::GameObject>> m_mapRewardItemInfo;
    int32_t m_nDelMapPointID = 0;
    int32_t m_TestFieldRewardHero = 0;
    std::shared_ptr<CHero> m_pRewardHero;

private:
    void FillMaterials(const std::vector<int32_t>* nMaterial, bool bFateMaterial);
    void FillDropIds(const std::array<int64_t, 5>* nDropItemID, bool bRowFallback);
    void FillHeroExp(const std::vector<CDoneBattleHeroLevelUp>& list);
    std::shared_ptr<platform::GameObject> RewardCell(int32_t nIndex);

    std::unique_ptr<DoneBattleUI> m_DoneBattleUI;
};

}  // namespace tolvane
