#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "fight/CFormula.h"
#include "fight/CPhalanx.h"
#include "fight/CTimeManger.h"
#include "fight/CTurnBased.h"
#include "fight/eWinOrLosFlag.h"

namespace tolvane {

// The root of the turn-based fight rules, owned by the game-logic hub, which
// creates it once, initialises it with the formula table, wires the
// done-attack callbacks of both queues and ticks it every frame. It owns the
// formula object, the formation of both camps and two pairs of a time manager
// and a turn-based queue: the plain pair drives the fighting units, the hero
// pair attacks started on behalf of the player's own hero units.
//
// On top of these it keeps the fight count-down, the result of the fight and
// the cool-down of the HP-restoring item. A fight that ends (a camp empty, or
// the count-down expired) is reset at the next frame.
class Fight {
public:
    using CountDownFuntion = std::function<void()>;

    Fight();

    // Both time managers share the one formation; the hero queue matches
    // targets directly.
    void Init(const CFormula::FormularMap& dicFormular);
    void Update(float fTime, float fDTime);
    void Reset();
    // Drops the owned objects (the engine is discarded).
    void Clear();

    // From the plain time manager and the formation; true only when both
    // report true (a missing time manager counts as true).
    bool DelMember(uint64_t nOnlyID);
    // The formation's verdict, also kept as the end flag.
    eWinOrLosFlag End();
    bool IsOver() const { return m_Phalanx ? m_Phalanx->IsOver() : true; }
    bool IsRed(uint64_t nOnlyID) const { return m_Phalanx ? m_Phalanx->IsRed(nOnlyID) : false; }
    bool Pause(bool bHero) const;
    void StartPause(bool bHero);
    void StartPause();
    void ResetTimeManger(bool bHero);
    void ResetTurnBased(bool bHero);
    void ClearAttackCommonad() {
        if (m_TurnBased) m_TurnBased->ResetCurElement();
    }
    void ChangePlaySpeed(float fSpeed);
    void PopArenaAttack() {
        if (m_TimeManger) m_TimeManger->PopArenaAttack();
    }
    bool CanUseRestoreHPItem() const { return m_fCurUseItemTime <= 0.0f; }
    void UseRestoreHPItem() { m_fCurUseItemTime = m_fCDTime_UseItem; }

    // The one-shot callback of a count-down expiry, shared by all fights;
    // cleared once it has run.
    static void SetCountDownFun(CountDownFuntion fun);
    static bool HasCountDownFun();

    CPhalanx* Phalanx() const { return m_Phalanx.get(); }
    CFormula* Formula() const { return m_Formula.get(); }
    CTurnBased* TurnBased() const { return m_TurnBased.get(); }
    CTimeManger* TimeManger() const { return m_TimeManger.get(); }
    CTurnBased* TurnBased_Hero() const { return m_TurnBased_Hero.get(); }
    CTimeManger* TimeManger_Hero() const { return m_TimeManger_Hero.get(); }
    eWinOrLosFlag EndFlag() const { return m_eEndFlag; }
    void EndFlag(eWinOrLosFlag v) { m_eEndFlag = v; }
    float CurUseItemTime() const { return m_fCurUseItemTime; }
    void CurUseItemTime(float v) { m_fCurUseItemTime = v; }
    float CDTime_UseItem() const { return m_fCDTime_UseItem; }
    void CDTime_UseItem(float v) { m_fCDTime_UseItem = v; }
    float CountDownTime() const { return m_fCountDownTime; }
    void CountDownTime(float v) { m_fCountDownTime = v; }
    // The count-down left at the last reset.
    float FightTime() const { return m_fTmpCDTime; }

private:
    CTimeManger* TimeMangerOf(bool bHero) const { return bHero ? m_TimeManger_Hero.get() : m_TimeManger.get(); }
    CTurnBased* TurnBasedOf(bool bHero) const { return bHero ? m_TurnBased_Hero.get() : m_TurnBased.get(); }

    std::unique_ptr<CFormula> m_Formula;
    std::unique_ptr<CPhalanx> m_Phalanx;
    std::unique_ptr<CTurnBased> m_TurnBased;
    std::unique_ptr<CTimeManger> m_TimeManger;
    std::unique_ptr<CTurnBased> m_TurnBased_Hero;
    std::unique_ptr<CTimeManger> m_TimeManger_Hero;
    eWinOrLosFlag m_eEndFlag = eWinOrLos_None;
    float m_fCDTime_UseItem = 10.0f;
    float m_fCurUseItemTime = 0.0f;
    float m_fCountDownTime = 0.0f;
    float m_fTmpCDTime = 0.0f;
};

}  // namespace tolvane
