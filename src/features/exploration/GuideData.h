#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "tables/CGuideTables.h"
#include "ui/UIDefines.h"

namespace tolvane {

// The step-by-step guide of a new player: chooses the next guide of a
// screen, walks its steps, finds each step's target and hands it to the
// guide overlay, and replays the player's tap on the real control. Progress
// lives in two places the guide never writes itself: the guide counter (a
// quest counter only the server changes) and the role's per-guide map of the
// step reached (-1: done).
class GuideData : public StaticInstance<GuideData> {
public:
    // Chooses and starts the next guide of the screen (an eGuide_GuideType),
    // or marks done the guides whose goal is already reached.
    void CheckGuide(int32_t eType);
    bool IsCanGuide(const CGuidePair* pair) const;
    void StartShowGuide();
    void ShowNextStepGuide();
    void ShowGuideStep(bool bClick, bool bCheckShow);
    // The first object named strCtrlName among those tagged as the window's
    // root, then its child and grandchild by index when in range.
    std::shared_ptr<platform::GameObject> GetObjByTypeAndName(const std::string& strLogic,
                                                              const std::string& strCtrlName, eAllUIs& eLogicType,
                                                              int32_t nChildIndex, int32_t nChildIndexEx) const;
    std::shared_ptr<platform::GameObject> ShowUIByName(const std::string& strLogic, const std::string& strCtrlName);
    // A task dialogue of the running guide ended.
    void CallTask();

    bool IsGuiding() const;
    bool IsGuideOver() const { return GetGuildQuestID() == -1; }
    int32_t GetGuildQuestID() const;
    // Asks the server; the counter changes with its answer.
    void SetGuildQuestID(int32_t nGuideID);
    bool CheckCurGuideData();
    int32_t GetGuideStepIndex(int32_t nGuideID) const;
    void SetGuideStepIndex(int32_t nGuideID, int32_t nSteps);
    void SaveGuideStepIndex(int32_t nGuideID, int32_t nSteps);
    void FinishGuideStep(int32_t nGuideID, int32_t nStepIndex);
    void FinishQuest();
    bool IsFinishGuildByID(int32_t nQuestID) const;
    bool SetFinishGuildID(int32_t nQuestID, int32_t nIndex);
    bool SetGuideFinish(int32_t nQuestID);
    const CGuidePair* GetCreateHeroGuide() const;
    // Drops the running guide (a fly point entered mid-guide ends it).
    void ClearGuild();
    // At log-out: the running guide, its step and everything it waits for
    // belong to the role that left; the consistency check runs again for the
    // next role's progress map.
    void ClearAll();

    void InitGuideCollectInfo();
    void CheckGuideCollect(int32_t nCollectID);
    void ClearGuideCollect();
    void StartGuideCollider(const std::shared_ptr<platform::GameObject>& obj, int32_t nStepID);
    bool IsGuideMove(const platform::GameObject* obj, bool bClear);
    // Forgets the world target and points the main screen's arrow at nothing.
    void ClearGuideCollider();
    void UpdateGuideColliderPos() {}
    void ContineMove();
    // The running step's row and the one after it, or none.
    const CGuideStepCfgPair* CurStep() const;
    const CGuideStepCfgPair* NextStep() const;
    // A step's control name as the guide compares it (ASCII lower case).
    static std::string CtrlName(const CGuideStepCfgPair& step);
    void CheckBuild(int32_t nBuildID) { (void)nBuildID; }

    int32_t m_nCurStepIndex = -1;
    const CGuidePair* m_pCurGuildPair = nullptr;
    eGuide_GuideType m_eCurGuideType = eGuide_GuideTypeScope::eGuideType_GameMain;
    int32_t m_nMainCityQueatID = 0;
    int32_t m_nUnLockMapID = 0;
    const CGuidePair* m_pGuideHeroPair = nullptr;
    // A finished quest asked for a check while an NPC window was open; the
    // NPC dialogue's end takes it.
    bool m_bNeedCheck = false;
    std::vector<int32_t> m_lstNeedGuideCollectID;
    int32_t m_nNeedCollectID = 0;
    // The world target of a move step; a destroyed one counts as none.
    std::weak_ptr<platform::GameObject> m_pGuideColliderObj;
    // The NPC windows hide the guide overlay when they open over it.
    bool m_bCheckDialog = false;
    // A hero unit gained attribute points.
    bool m_bHeroLvUp = false;
    int32_t m_nGuideBuildHeroID = 0;
    // The consistency check of the counter against the map runs once per
    // process.
    bool m_bChecked = false;

private:
    static DictionaryView<int32_t, int32_t>* GuideMap();
    // The target of a keyword control name, or none.
    std::shared_ptr<platform::GameObject> KeywordTarget(const CGuideStepCfgPair& step) const;
    std::shared_ptr<platform::GameObject> FindTarget(const CGuideStepCfgPair& step, eAllUIs& eType) const;
};

extern template class StaticInstance<GuideData>;

}  // namespace tolvane
