#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class CWSInfo;
struct CRefreshConsumePair;

// The gym window's widgets: the five stake widgets over the training
// ground, the detail view with its hero unit list and level-up panel, the
// trick bag, the quick-collection panel and the teaching offer.
class GymUI : public WindowWidgets {
public:
    explicit GymUI(platform::GameObject& root) : WindowWidgets(root, "Gym") {}
    static UIWindowLayout Layout();
};

// The gym window (68): five wooden stakes on which hero units train. It owns
// no game data: every value is read from the stake records, and every change
// is an operation request whose answer replaces the records.
class GymLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Gym;
    // The distinct tricks the bag holds at most.
    static constexpr int32_t kTrickBagSize = 250;
    // Seconds between two recalculation requests while the window is shown.
    static constexpr float kCalcInterval = 60.0f;

    enum eGymShowType : int32_t { eGST_Main = 0, eGST_Single = 1, eGST_LvUp = 2, eGST_TrickBag = 3, eGST_QuickGet = 4 };

    GymLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Opening asks the server for every stake and starts on the main view.
    void SetVisible(bool bVisable) override;
    // The recalculation timer while shown.
    void UpdateUI(float fTime, float fDTime) override;

    // The hero unit on each occupied stake whose creature stands in the
    // city shows its training look exactly while the stake's idle hours
    // still run. The main-city screen's once-a-second pass calls it, so the
    // look ends within a second of the idle time, gym window open or not.
    static void UpdateGymHeroIdleState();

    void SetShowType(eGymShowType eType, bool bReset);
    eGymShowType ShowType() const { return m_eShowType; }
    void ClearData(bool bUpdate);
    void Refresh(bool bReset);
    void UpDateTime();
    void Button_CloseOnButtonClick();
    // Puts the five stake widgets over their stakes.
    void UpdatePos();

    // ---- the player's actions ----

    // Selects the stake when the main hero has its unlock level; else tips
    // the level and selects nothing.
    bool ShowWoonderStake(int32_t nIndex);
    void ClickHeroCtrl(int64_t lHeroOnlyID);
    // The trick becomes the chosen one and its item tip opens.
    void SelectTrickOnClick(int32_t nItemID);
    void TryStartWS();
    void TryStopWS();
    void TryLvUpWS();
    // Collects the experience (bExp) or the tricks of every stake.
    void TryGetAll(bool bExp);
    void TryQuickGet();
    void ShowGymGuide(bool bShow);
    void TryGymGuide();
    // Sends the recalculation when some stake has a hero unit.
    void ReqCallReward();

    // ---- values shown ----

    // Today's allowance of quick collections (month card included).
    static int32_t GetMaxQuickGetCount();
    // The cost row of the next quick collection, or none.
    static const CRefreshConsumePair* QuickCostRow();
    // The experience rate text of a stake: per-minute base, bonus, unit.
    static std::string GetExpRateText(const CWSInfo* pSlot);
    // "h:mm:ss" of the seconds, hours in two digits at least.
    static std::string IdleTimeText(int64_t nSeconds);
    // The teaching offer's text for the selected stake; "" when none.
    std::string GymGuideText() const;

    int32_t m_nSelWStakeIndex = -1;
    int64_t m_lSelHeroOnlyID = 0;
    int32_t m_nSelTrickID = 0;
    float m_fSumTime = 0.0f;
    GymUI* GetUI() const { return m_GymUI.get(); }

private:
    void InitData();
    void InitWoodenStake();
    void RefreshMain();
    void RefreshQuickGet();
    void RefreshSingle(bool bReset);
    void RefreshLvUp();
    void RefreshTrickList(bool bReset);
    void RefreshHeroLst(bool bReset);
    void RefreshWSModel(platform::GameObject& widget, int32_t nIndex, bool bBig);
    const CWSInfo* SelectedSlot() const;
    void SetText(const char* name, const std::string& strText);
    void SetActive(const char* name, bool bShow);

    std::unique_ptr<GymUI> m_GymUI;
    bool m_bInitWS = false;
    eGymShowType m_eShowType = eGST_Main;
    std::vector<std::weak_ptr<platform::GameObject>> m_mapShowHero;
    std::vector<std::weak_ptr<platform::GameObject>> m_mapShowTrick;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstNeedItemObj;
    DictionaryView<int32_t, int32_t> m_dicMaterial;
};

}  // namespace tolvane
