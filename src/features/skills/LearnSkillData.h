#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "features/skills/CCanLearnSkill.h"

namespace tolvane {

class CCharItem;
class CHero;

// The operation the learn-skill window works in.
enum eLearnSkillOpeType : int32_t {
    eOpeType_LearnSkill = 0,  // the skills the hero unit may learn; learning sends a request
    eOpeType_SelCustom = 1,   // the skill books that may go into a custom-skill material slot
};

// The learn-skill window's state: the candidates of the current operation
// with the selected one, the two sets of seven skill-kind tick boxes, and
// what a learn answer changes of the hero unit. It holds no widgets and
// sends nothing.
class LearnSkillData : public StaticInstance<LearnSkillData> {
public:
    // The seven skill kinds of a tick-box set, in the order of the toggles.
    enum eKind : int32_t { eDao = 0, eQuan, eJian, eGun, eQiMen, eQing, eNei, eKindCount };
    using Ticks = std::array<bool, eKindCount>;

    // Rebuilds the candidates of the hero windows' unit and selects the
    // first; without the unit or its hero row the old list stays, with
    // nothing selected.
    void UpdateCanLearnSkill();
    // Rebuilds the candidate materials of the main bag and selects the first;
    // none at all closes the window with a tip.
    void UpdateCanSelSkillMat();

    // The selected candidate: an element of m_lstCanLearnSkill, by index
    // (every rebuild replaces the list, and the selection with it).
    const CCanLearnSkill* SelLearnSkill() const;
    void SetSelSkill(int64_t lID);
    int64_t GetSelSkillID() const;
    // The selected material item.
    std::shared_ptr<CCharItem> SelCustomSkillMat() const { return m_pSelCustomSkillMat; }
    void SetSelCustomSkillMat(int64_t lID);
    int64_t GetSelCustomMatSkillID() const;

    // The tick boxes: a setter takes the new state and answers whether it was
    // taken; clearing the last ticked box of a set is refused with a tip.
    bool SetSelect(eKind eType, bool bSelect) { return SetTick(m_arrSel, eType, bSelect); }
    bool SetSelectCustom(eKind eType, bool bSelect) { return SetTick(m_arrSelCustom, eType, bSelect); }
    bool SetSelectDaoFa(bool b) { return SetSelect(eDao, b); }
    bool SetSelectQuanFa(bool b) { return SetSelect(eQuan, b); }
    bool SetSelectJianFa(bool b) { return SetSelect(eJian, b); }
    bool SetSelectGunFa(bool b) { return SetSelect(eGun, b); }
    bool SetSelectQiMen(bool b) { return SetSelect(eQiMen, b); }
    bool SetSelectQing(bool b) { return SetSelect(eQing, b); }
    bool SetSelectNei(bool b) { return SetSelect(eNei, b); }
    bool SetSelectCustomDaoFa(bool b) { return SetSelectCustom(eDao, b); }
    bool SetSelectCustomQuanFa(bool b) { return SetSelectCustom(eQuan, b); }
    bool SetSelectCustomJianFa(bool b) { return SetSelectCustom(eJian, b); }
    bool SetSelectCustomGunFa(bool b) { return SetSelectCustom(eGun, b); }
    bool SetSelectCustomQiMen(bool b) { return SetSelectCustom(eQiMen, b); }
    bool SetSelectCustomQing(bool b) { return SetSelectCustom(eQing, b); }
    bool SetSelectCustomNei(bool b) { return SetSelectCustom(eNei, b); }
    bool IsSel(eKind eType) const { return m_arrSel[eType]; }
    bool IsSelCustom(eKind eType) const { return m_arrSelCustom[eType]; }
    bool IsSelDaoFa() const { return IsSel(eDao); }
    bool IsSelQuanFa() const { return IsSel(eQuan); }
    bool IsSelJianFa() const { return IsSel(eJian); }
    bool IsSelGunFa() const { return IsSel(eGun); }
    bool IsSelQiMen() const { return IsSel(eQiMen); }
    bool IsSelQing() const { return IsSel(eQing); }
    bool IsSelNei() const { return IsSel(eNei); }
    const Ticks& LearnTicks() const { return m_arrSel; }
    const Ticks& CustomTicks() const { return m_arrSelCustom; }
    // Ticks Dao when no box of the set is ticked.
    void CheckSelectType();
    void CheckSelectCustomType();
    void ResetSelect() { m_arrSel.fill(true); }
    void ClearToggleSkillType() { m_arrSel.fill(false); }
    // Ticks the kinds of the skills window's tab (none without a hero unit).
    void ResetLearnSkillType();

    // A successful learn answer: teaches the skill, and while the skills
    // window is shown names it in a tip and moves that window to its kind.
    void AckLearnSkill(CHero* pHero, int64_t nLearnSkillID, int32_t nSkillMaxLv);
    // Grants a skill, or raises its maximum level when the unit knows it.
    void AckLearnSectSkill(CHero* pHero, int64_t nSkillID, int32_t nMaxLv);

    int64_t m_nSelLearnSkillID = 0;
    bool m_bIsNeedReset = false;
    std::vector<CCanLearnSkill> m_lstCanLearnSkill;
    eLearnSkillOpeType m_eCurSkillOpeType = eOpeType_LearnSkill;
    int32_t m_nSelCustomMatIndex = 0;
    std::vector<std::shared_ptr<CCharItem>> m_lstCanSelCustomSkill;

private:
    bool SetTick(Ticks& ticks, eKind eType, bool bSelect);

    std::optional<size_t> m_nSelLearnSkill;
    std::shared_ptr<CCharItem> m_pSelCustomSkillMat;
    Ticks m_arrSel{true, true, true, true, true, true, true};
    Ticks m_arrSelCustom{true, true, true, true, true, true, true};
};

extern template class StaticInstance<LearnSkillData>;

}  // namespace tolvane
