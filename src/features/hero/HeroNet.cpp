/*
 * Turns each hero operation into one message to the server, and changes no hero data itself. A
 * public request names its message class, a lock kind and a lambda that fills the fields; Request
 * then checks the common lock, creates the message, takes the lock where the kind says so, fills
 * and sends. The lock is shared through LogicCommonNet and is released by the answer handlers, so
 * a request that takes it depends on its answer coming back. A false return means that nothing was
 * sent and that this call did not take the lock.
 */
#include "features/hero/HeroNet.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "features/hero/HeroData.h"
#include "messages/CultivationMessages.h"
#include "messages/HeroRequests.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"

namespace tolvane {

using common_net::Create;
using common_net::Send;

namespace {

// How a request meets the common request lock.
enum class LockKind {
    Typed,               // waits for a free lock, records the operation and takes the lock
    TypedUnlessTimeOut,  // as typed, but a timed-out call does not take the lock
    GuardedPlain,        // waits for a free lock and takes it
    AfterGuarded,        // waits for a free lock, takes it once queued
    After,               // takes the lock once queued, free or not
    Free,                // neither waits nor takes it
};

// These four kinds are refused while the lock is held; After and Free go out whatever its state.
bool Waits(LockKind kind) {
    return kind == LockKind::Typed || kind == LockKind::TypedUnlessTimeOut || kind == LockKind::GuardedPlain ||
           kind == LockKind::AfterGuarded;
}

}  // namespace

void HeroNet::SetOpeTypeLock(bool bLock) { LogicCommonNet::IsLock(bLock); }

namespace {

// The common frame of a request: the guard, the lock before, the fields,
// the queue, the lock after. False when nothing was queued.
template <class T, class Fill>
bool Request(HeroNet& net, LockKind kind, eOpeHeroType eType, bool bTimeOut, Fill fill) {
    // Refused before anything is touched, so the recorded operation and the lock stay with the
    // request that is still waiting for its answer.
    if (Waits(kind) && LogicCommonNet::IsLock()) return false;
    auto msg = Create<T>();
    // The message is created before the lock is taken: a failed creation returns here with the
    // lock and the recorded operation unchanged, so no lock is left without an answer to release
    // it.
    if (!msg) return false;
    switch (kind) {
        case LockKind::Typed:
            net.CurOpeType(eType);
            net.SetOpeTypeLock(true);
            break;
        case LockKind::TypedUnlessTimeOut:
            net.CurOpeType(eType);
            // A timed-out call still records its operation, but sends without holding up the
            // requests that follow it.
            if (!bTimeOut) net.SetOpeTypeLock(true);
            break;
        case LockKind::GuardedPlain: LogicCommonNet::IsLock(true); break;
        // After and AfterGuarded take the lock below, once the message is sent; Free leaves it
        // alone.
        default: break;
    }
    // Runs at most once per request, and only when the message is about to be sent. The callers
    // that move their lists into the message from inside the lambda rely on this.
    fill(*msg);
    Send(msg);
    if (kind == LockKind::After || kind == LockKind::AfterGuarded) LogicCommonNet::IsLock(true);
    return true;
}

template <class T, class Fill>
bool Typed(HeroNet& net, eOpeHeroType eType, Fill fill) {
    return Request<T>(net, LockKind::Typed, eType, false, fill);
}

// eOpe_Max only fills the parameter here: the Free kind does not record an operation, so
// CurOpeType keeps the value of the last typed request.
template <class T, class Fill>
bool Free(HeroNet& net, Fill fill) {
    return Request<T>(net, LockKind::Free, eOpe_Max, false, fill);
}

}  // namespace

bool HeroNet::ReqDeleteHero(int64_t lOnlyID) {
    return Typed<Msg_C_S_ReqDeleteHero>(*this, eOpe_DeleteHero, [&](auto& m) { m.m_lHeroOnlyID = lOnlyID; });
}

bool HeroNet::ReqHeroUpgrade(int64_t lOnlyID, std::span<const int64_t> lstDelHero) {
    return Typed<Msg_C_S_ReqHeroUpgrade>(*this, eOpe_UpgradeHero, [&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_lstDelHeroOnlyID.insert(m.m_lstDelHeroOnlyID.end(), lstDelHero.begin(), lstDelHero.end());
    });
}

bool HeroNet::ReqAddHeroPoint(int64_t lOnlyID, const std::array<int32_t, 8>& vBaseAttr) {
    return Typed<Msg_C_S_ReqAddHeroPoint>(*this, eOpe_AddHeroPoint, [&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_vBaseAttr = vBaseAttr;
    });
}

bool HeroNet::ReqResetHeroPoint(int64_t lOnlyID) {
    return Typed<Msg_C_S_ReqResetHeroPoint>(*this, eOpe_ResetHeroPoint, [&](auto& m) { m.m_lHeroOnlyID = lOnlyID; });
}

bool HeroNet::ReqTrySetCurXueWei(int64_t lOnlyID, int32_t nXueWeiID, int32_t nJingMaiID) {
    return Typed<Msg_C_S_ReqTrySetCurXueWei>(*this, eOpe_SetCurXueWei, [&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_nXueWeiID = nXueWeiID;
        m.m_nJingMaiID = nJingMaiID;
    });
}

// The time-out flag has two uses: it goes to the server in the message, and it decides whether the
// lock is taken. With bTimeOut false this behaves like any other typed request.
bool HeroNet::ReqTryAddCurXueWei(int64_t lOnlyID, bool bTimeOut) {
    return Request<Msg_C_S_ReqTryAddXueWei>(*this, LockKind::TypedUnlessTimeOut, eOpe_TryAddXueWei, bTimeOut,
                                            [&](auto& m) {
                                                m.m_lHeroOnlyID = lOnlyID;
                                                m.m_bTimeOut = bTimeOut;
                                            });
}

bool HeroNet::ReqLevelUpSkill(int64_t lOnlyID, int64_t nSkillID) {
    return Typed<Msg_C_S_ReqLevelUpSkill>(*this, eOpe_LevelUpSkill, [&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_nSkillID = nSkillID;
    });
}

bool HeroNet::ReqSetHeroCurSkill(int64_t lOnlyID, int64_t nSkillID, bool bCancel) {
    // Setting and cancelling share one message class, so the recorded operation is what tells them
    // apart on this side until the next typed request.
    return Typed<Msg_C_S_ReqSetHeroCurSkill>(*this, bCancel ? eOpe_CancelHeroCurSkill : eOpe_SetHeroCurSkill,
                                             [&](auto& m) {
                                                 m.m_lHeroOnlyID = lOnlyID;
                                                 m.m_nSkillID = nSkillID;
                                                 m.bCancel = bCancel;
                                             });
}

bool HeroNet::ReqChangeHeroState(int64_t lOnlyID, eHeroState eState) {
    // This operation has no value of its own in eOpeHeroType, so eOpe_Max is recorded and replaces
    // the previous operation.
    return Typed<Msg_C_S_ReqChangeHeroState>(*this, eOpe_Max, [&](auto& m) {
        m.m_lOnlyID = lOnlyID;
        m.m_eHeroState = eState;
    });
}

bool HeroNet::ReqTuPoSkill(int64_t lOnlyID, int64_t nSkill) {
    return Typed<Msg_C_S_ReqTuPoSkillStart>(*this, eOpe_TuPo, [&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nSkillID = nSkill;
    });
}

bool HeroNet::ReqTuPoSkillOver(int64_t lOnlyID, int64_t nSkill) {
    return Free<Msg_C_S_ReqTuPoSkillOver>(*this, [&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nSkillID = nSkill;
    });
}

bool HeroNet::ReqAddGrowUp(int64_t lHeroOnlyID, int32_t nType, int32_t nItemID, bool bGrow) {
    return Typed<Msg_C_S_ReqAddGrowPoint>(*this, eOpe_AddGrowPoint, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nType = nType;
        m.nItemID = nItemID;
        m.bGrow = bGrow;
    });
}

// The list is taken by value and moved into the message. If the request is refused, the caller's
// copy is unaffected and this one is simply dropped.
bool HeroNet::ReqResetGenius(int64_t lHeroOnlyID, std::vector<int32_t> lstLockID) {
    return Typed<Msg_C_S_ReqResetGenius>(*this, eOpe_ResetGenius, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.lstLockID = std::move(lstLockID);
    });
}

bool HeroNet::ReqCover(int64_t lHeroOnlyID, int32_t nJingMaiID) {
    return Typed<Msg_C_S_ReqCover>(*this, eOpe_Cover, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nJingMaiID = nJingMaiID;
    });
}

bool HeroNet::ReqCoverEnd(int64_t lOnlyID, int32_t nJingMaiID, bool bTimeOut) {
    // Records eOpe_TryAddXueWei, the same operation as ReqTryAddCurXueWei, so CurOpeType does not
    // distinguish the two.
    return Request<Msg_C_S_ReqCoverEnd>(*this, LockKind::TypedUnlessTimeOut, eOpe_TryAddXueWei, bTimeOut, [&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nJingMaiID = nJingMaiID;
        m.bTimeOut = bTimeOut;
    });
}

bool HeroNet::ReqLearnJingMai(int64_t lHeroOnlyID, int32_t nItemID) {
    return Free<Msg_C_S_ReqLearnJingMai>(*this, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nItemID = nItemID;
    });
}

bool HeroNet::ReqHeroTuPoSpeed(int64_t lHeroOnlyID, int64_t nSkillID, int32_t nItemID) {
    return Free<Msg_C_S_ReqHeroTuPoSpeed>(*this, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nSkillID = nSkillID;
        m.nItemID = nItemID;
    });
}

bool HeroNet::ReqStartCustomSkill() {
    // Three filled material slots or nothing; the lock is left alone when
    // the request is dropped.
    if (!HeroData::HasInstance()) return false;
    const HeroData& data = HeroData::GetInstance();
    const std::vector<int64_t>& mats = data.m_lstCustomSkillMat;
    // Fewer than three slots means the selection is incomplete. More than three are accepted, and
    // the loop below then checks and sends all of them.
    if (mats.size() < 3) return false;
    auto msg = Create<Msg_C_S_Req_CustomSkill>();
    if (!msg) return false;
    for (const int64_t lOnlyID : mats) {
        // An id below 1 marks an empty slot. With materials 11, 12 and 0 the loop stops at the
        // third, the half-filled message is discarded and nothing is sent.
        if (lOnlyID < 1) return false;
        msg->lMaterialOnlyID.push_back(lOnlyID);
    }
    msg->lHeroOnlyID = data.SelOnlyID();
    // Reached only with a complete message. This request does not go through Request: it takes the
    // lock without waiting for it to be free and records no operation type.
    LogicCommonNet::IsLock(true);
    Send(msg);
    return true;
}

bool HeroNet::ReqSkillLvUpStar(int64_t lHeroOnlyID, int64_t lSkillID, std::span<const int64_t> lstSkillMat) {
    return Free<Msg_C_S_ReqSkillLvUpStar>(*this, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.lSkillID = lSkillID;
        m.SetMaterials(lstSkillMat);
    });
}

bool HeroNet::ReqSkillQualityLvUp(std::span<const int64_t> lstSkillMat, eEventItemMake_PageType eType) {
    // The lock is taken after sending even if another request already holds it, so this request is
    // not refused by a held lock.
    return Request<Msg_C_S_ReqSkillQualityLvUp>(*this, LockKind::After, eOpe_Max, false, [&](auto& m) {
        m.SetMaterials(lstSkillMat);
        m.nReqType = eType;
    });
}

bool HeroNet::ReqEventSpeItemMake(int32_t nMakeItemID, std::span<const int64_t> lstItemOnlyID) {
    // Checked before the lock, so an invalid item id or an empty material list is refused without
    // creating a message.
    if (nMakeItemID <= 0 || lstItemOnlyID.empty()) return false;
    return Request<Msg_C_S_ReqEventSpeItemMake>(*this, LockKind::AfterGuarded, eOpe_Max, false, [&](auto& m) {
        m.nMakeItemID = nMakeItemID;
        m.SetMaterials(lstItemOnlyID);
    });
}

bool HeroNet::ReqHeroLock(int64_t lOnlyID) {
    return Free<Msg_C_S_ReqHeroLock>(*this, [&](auto& m) { m.lHeroOnlyID = lOnlyID; });
}

bool HeroNet::ReqResetFetter(int64_t lOnlyID) {
    return Typed<Msg_C_S_ReqResetFetter>(*this, eOpe_ResetFetter, [&](auto& m) { m.lHeroOnlyID = lOnlyID; });
}

bool HeroNet::ReqLvUpState(int64_t lOnlyID, std::span<const int64_t> lstMaterialOnlyID) {
    // A state upgrade without materials is refused here; otherwise it is sent without regard to
    // the lock.
    if (lstMaterialOnlyID.empty()) return false;
    return Free<Msg_C_S_ReqLvUpState>(*this, [&](auto& m) {
        m.lOnlyID = lOnlyID;
        m.lstMaterialOnlyID.insert(m.lstMaterialOnlyID.end(), lstMaterialOnlyID.begin(), lstMaterialOnlyID.end());
    });
}

bool HeroNet::ReqEquipTrick(int64_t lOnlyID, int64_t nSkillID, int32_t nIndex, int32_t nTrickID) {
    // The three trick requests share the GuardedPlain kind: they wait for a free lock and take it,
    // but leave CurOpeType as it was.
    return Request<Msg_C_S_ReqEquipSkillTrick>(*this, LockKind::GuardedPlain, eOpe_Max, false, [&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nSkillID = nSkillID;
        m.nIndex = nIndex;
        m.nTrickID = nTrickID;
    });
}

bool HeroNet::ReqDelTrick(int64_t lOnlyID, int64_t nSkillID, int32_t nIndex, int32_t nTrickID, int32_t nNewTrickID) {
    return Request<Msg_C_S_ReqDeleteSkillTrick>(*this, LockKind::GuardedPlain, eOpe_Max, false, [&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nSkillID = nSkillID;
        m.nIndex = nIndex;
        m.nTrickID = nTrickID;
        m.nNewTrickID = nNewTrickID;
    });
}

bool HeroNet::ReqLevelUpTrick(int64_t lOnlyID, int64_t nSkillID, int32_t nIndex, int32_t nTrickID,
                              std::span<const int32_t> lstMaterialID) {
    return Request<Msg_C_S_ReqLevelUpSkillTrick>(*this, LockKind::GuardedPlain, eOpe_Max, false, [&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nSkillID = nSkillID;
        m.nIndex = nIndex;
        m.nTrickID = nTrickID;
        m.lstMaterialID.insert(m.lstMaterialID.end(), lstMaterialID.begin(), lstMaterialID.end());
    });
}

bool HeroNet::ReqTenConHero(eTenConHeroOpeType nType) {
    return Free<Msg_C_S_ReqTenConHero>(*this, [&](auto& m) { m.nType = nType; });
}

bool HeroNet::ReqLockGenius(int64_t lHeroOnlyID, int32_t nGeniusID) {
    return Free<Msg_C_S_ReqLockGenius>(*this, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nGeniusID = nGeniusID;
    });
}

bool HeroNet::ReqEquipFate(int64_t lHeroOnlyID, int32_t nIndex, int64_t lFateOnlyID) {
    return Free<Msg_C_S_ReqEquipFate>(*this, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nIndex = nIndex;
        m.lFateOnlyID = lFateOnlyID;
    });
}

bool HeroNet::ReqRemoveFate(int64_t lHeroOnlyID, int32_t nIndex) {
    return Free<Msg_C_S_ReqRemoveFate>(*this, [&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nIndex = nIndex;
    });
}

bool HeroNet::ReqHeroFateLevelUp(int64_t lOnlyID, int32_t nIndex, std::vector<int64_t> lstDelFate) {
    return Free<Msg_C_S_ReqHeroFateLevelUp>(*this, [&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nIndex = nIndex;
        m.lstDelFate = std::move(lstDelFate);
    });
}

bool HeroNet::ReqTenConFate(eTenConHeroOpeType nType) {
    return Free<Msg_C_S_ReqTenConFate>(*this, [&](auto& m) { m.nType = nType; });
}

// Pairs with the extern template declaration in HeroNet.h: the singleton's code is instantiated
// here once, and the other users of the header link to it.
template class StaticInstance<HeroNet>;

}  // namespace tolvane
