#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

class CHero;

// One of the five hero cells of the battle display: the unit's head,
// quality frame, level and troop slider, or the lock, or the empty cell
// with the level from which it opens. Its children are bound by name when
// it wakes; each is optional.
class BattleHeroCtrl : public platform::Component {
public:
    void Awake();

    // Draws the cell. count / max is the share of the troop lost (none for
    // max below 1).
    void InitHeroData(bool bLock, const CHero* pHero, int32_t nCount, int32_t nMaxCount);
    void ShowHeroDie(bool bDone, bool bDead, const CHero* pHero);
    void ShowHeroDieEx(bool bShow) { SetShown(m_Label_Dead, bShow); }
    void ShowHeroLockSprite(bool bShow) { SetShown(m_Sprite_BattleHeroLock, bShow); }
    void UpdateMainBattle(float fValue);
    // The level label shows the time left: whole hours ("{0}h") above 3599
    // seconds, whole minutes ("{0}m") above 59, else the seconds.
    void UpdateCountDown(int32_t nTime);
    void SetItemSprite(int32_t nItemID);

    std::shared_ptr<platform::GameObject> GetSlider() const { return m_Slider_SoliderCount.lock(); }
    std::shared_ptr<platform::GameObject> getSpriteDone() const { return m_Label_Done.lock(); }
    std::shared_ptr<platform::GameObject> getSpriteDead() const { return m_Label_Dead.lock(); }
    std::shared_ptr<platform::GameObject> getShangZhen() const { return m_Label_ShangZhen.lock(); }
    std::shared_ptr<platform::GameObject> getKaiqi() const { return m_Label_Kaiqi.lock(); }

    uint64_t GetOnlyID() const { return m_lOnlyID; }
    int32_t BattleHeroIndex() const { return m_nIndex; }
    void BattleHeroIndex(int32_t nIndex) { m_nIndex = nIndex; }

    uint64_t m_lOnlyID = 0;
    int32_t m_nIndex = 0;

private:
    using Ref = std::weak_ptr<platform::GameObject>;
    static void SetShown(const Ref& ref, bool bShow);

    Ref m_Sprite_BattleHeroLock;
    Ref m_Sprite_BattleHeroEmptyBg;
    Ref m_Sprite_HeroHeadIcon;
    Ref m_Sprite_HeroBattleQuality;
    Ref m_Slider_SoliderCount;
    Ref m_Label_BattleHeroLevel;
    Ref m_Label_Done;
    Ref m_Label_Dead;
    Ref m_Sprite_BattleHeroLevelBg;
    Ref m_Label_ShangZhen;
    Ref m_Label_Kaiqi;
};

}  // namespace tolvane
