/*
 * Ticks a fight through two pairs of time manager and queue, plain and hero, that share one
 * formation. Init hands the managers their queue and formation pointers, so it comes before the
 * first Update. Update first handles the count-down, then either resets a decided fight or
 * advances both pairs and the item cool-down. The end flag joins these steps: End or an expired
 * count-down sets it, and Update answers a win or loss with Reset.
 */
#include "fight/Fight.h"

#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// A function-local static is built at first use, so code running during static initialisation can
// already reach the slot.
Fight::CountDownFuntion& CountDownSlot() {
    static Fight::CountDownFuntion slot;
    return slot;
}

void ResetCountDownSlot() { CountDownSlot() = nullptr; }

const bool kCountDownReset = platform::RegisterProcessReset(&ResetCountDownSlot);

}  // namespace

Fight::Fight()
    : m_Formula(std::make_unique<CFormula>()),
      m_Phalanx(std::make_unique<CPhalanx>()),
      m_TurnBased(std::make_unique<CTurnBased>()),
      m_TimeManger(std::make_unique<CTimeManger>()),
      m_TurnBased_Hero(std::make_unique<CTurnBased>()),
      m_TimeManger_Hero(std::make_unique<CTimeManger>()) {
    (void)kCountDownReset;
}

void Fight::Init(const CFormula::FormularMap& dicFormular) {
    if (m_TimeManger) m_TimeManger->Init(m_TurnBased.get(), m_Phalanx.get());
    if (m_TurnBased_Hero) m_TurnBased_Hero->DirectMatch(true);
    if (m_TimeManger_Hero) m_TimeManger_Hero->Init(m_TurnBased_Hero.get(), m_Phalanx.get());
    if (m_Formula) m_Formula->InitFormular(dicFormular);
}

void Fight::Update(float fTime, float fDTime) {
    // A count-down of 0 means none is running. With 0.05 left and a frame of 0.1 it drops to
    // -0.05, is clamped to 0 and so expires once.
    if (m_TimeManger && m_TimeManger->StartTime() > 0.0f && m_fCountDownTime > 0.0f) {
        m_fCountDownTime -= fDTime;
        if (m_fCountDownTime <= 0.0f) {
            m_fCountDownTime = 0.0f;
            // A tournament decides its outcome elsewhere.
            if (!m_TimeManger->IsTournFight() && m_eEndFlag != eWinOrLos_Los) {
                m_eEndFlag = eWinOrLos_Los;
                if (CountDownSlot()) {
                    // One-shot: cleared before it runs, so that the callback
                    // may set the next fight's one.
                    CountDownFuntion fun = std::move(CountDownSlot());
                    // A moved-from std::function holds an unspecified value; this assignment is
                    // what makes the slot surely empty.
                    CountDownSlot() = nullptr;
                    fun();
                }
            }
        }
    }
    // A loss set just above is reset in this same call, after the callback could still read it. A
    // tie does not lead here.
    if (m_eEndFlag == eWinOrLos_Win || m_eEndFlag == eWinOrLos_Los) {
        Reset();
        return;
    }
    if (m_TimeManger) m_TimeManger->Update(fTime, fDTime);
    if (m_TurnBased) m_TurnBased->Update(fTime, fDTime);
    if (m_TimeManger_Hero) m_TimeManger_Hero->Update(fTime, fDTime);
    if (m_TurnBased_Hero) m_TurnBased_Hero->Update(fTime, fDTime);
    m_fCurUseItemTime -= fDTime;
    if (m_fCurUseItemTime < 0.0f) m_fCurUseItemTime = 0.0f;
}

void Fight::Reset() {
    m_eEndFlag = eWinOrLos_None;
    if (m_TimeManger) m_TimeManger->Reset();
    if (m_TurnBased) m_TurnBased->Reset();
    if (m_TimeManger_Hero) m_TimeManger_Hero->Reset();
    if (m_TurnBased_Hero) {
        m_TurnBased_Hero->Reset();
        m_TurnBased_Hero->DirectMatch(true);
    }
    if (m_Phalanx) m_Phalanx->Reset();
    // Saved before the count-down is zeroed: a win with 12 seconds left makes FightTime 12, an
    // expiry makes it 0.
    m_fTmpCDTime = m_fCountDownTime;
    m_fCurUseItemTime = 0.0f;
    m_fCountDownTime = 0.0f;
}

void Fight::Clear() {
    // The time managers keep pointers to the queues and the formation, so
    // they go first.
    m_TimeManger.reset();
    m_TimeManger_Hero.reset();
    m_Formula.reset();
    m_Phalanx.reset();
    m_TurnBased.reset();
    m_TurnBased_Hero.reset();
}

bool Fight::DelMember(uint64_t nOnlyID) {
    const bool inTime = m_TimeManger ? m_TimeManger->DelMember(nOnlyID) : true;
    if (!m_Phalanx) return inTime;
    // Runs even when the time manager reported false, so that result cannot keep the member in the
    // formation.
    const bool inPhalanx = m_Phalanx->DelMember(nOnlyID);
    return inTime && inPhalanx;
}

eWinOrLosFlag Fight::End() {
    m_eEndFlag = eWinOrLos_None;
    if (m_Phalanx) m_eEndFlag = m_Phalanx->End();
    return m_eEndFlag;
}

bool Fight::Pause(bool bHero) const {
    const CTimeManger* manager = TimeMangerOf(bHero);
    return manager ? manager->Pause() : false;
}

void Fight::StartPause(bool bHero) {
    if (CTimeManger* manager = TimeMangerOf(bHero)) manager->StartPause();
}

void Fight::StartPause() {
    StartPause(true);
    StartPause(false);
}

void Fight::ResetTimeManger(bool bHero) {
    // Ends the pause and asks nothing else of the manager.
    if (CTimeManger* manager = TimeMangerOf(bHero)) manager->ClosePause();
}

void Fight::ResetTurnBased(bool bHero) {
    if (CTurnBased* queue = TurnBasedOf(bHero)) queue->ResetCurElement();
}

void Fight::ChangePlaySpeed(float fSpeed) {
    if (m_TimeManger) m_TimeManger->ScalRate(fSpeed);
    if (m_TimeManger_Hero) m_TimeManger_Hero->ScalRate(fSpeed);
}

void Fight::SetCountDownFun(CountDownFuntion fun) { CountDownSlot() = std::move(fun); }

bool Fight::HasCountDownFun() { return static_cast<bool>(CountDownSlot()); }

}  // namespace tolvane
