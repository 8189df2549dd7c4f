/*
 * Creates effects, keeps them in a table by handle, updates them and retires them in two steps.
 * The creation methods build the object, take its handle from Init and store it through Register,
 * where handle 0 means nothing was stored. SingletonUpdate walks the table and passes dead effects
 * to DeleteEffect, which lists the handle; SingletonAfterUpdate then removes the listed entries
 * and calls DeleteNow. An effect's Update may add or replace effects, so code that changes the
 * table during the walk must first call FreezeWalk and park the removed objects in m_dropped.
 */
#include "world/GameEffectMgr.h"

#include <algorithm>
#include <utility>

#include "core/NumberText.h"
#include "core/RecycledBlocks.h"
#include "creatures/CBiology.h"
#include "creatures/CPlayer2PlayerLine.h"
#include "frame/GameMain.h"
#include "platform/Prefetch.h"
#include "scene/EffectEntity.h"
#include "scene/EntityManager.h"
#include "tables/CEffectTable.h"

namespace tolvane {

namespace {

// A crowd makes and drops effects every frame: their blocks are kept and
// handed out again.
template <class T, class... Args>
std::shared_ptr<T> MakeEffect(Args&&... args) {
    // The object and its counts share one allocation, so a remaining weak pointer holds the block
    // back from reuse even after the effect is destroyed.
    return std::allocate_shared<T>(RecycledBlocks<T, 1, kCrowdKeep>(), std::forward<Args>(args)...);
}

}  // namespace

std::shared_ptr<const EffectData> GameEffectMgr::Row(uint32_t uEffectID) {
    const CEffectTable* table = CEffectTable::Instance();
    if (!table) return nullptr;
    return table->GetSharedEffect(static_cast<int32_t>(uEffectID));
}

uint32_t GameEffectMgr::Register(uint32_t uHandle, const std::shared_ptr<EffectObject>& effect) {
    if (uHandle == 0) return uHandle;
    FreezeWalk();
    // A reused handle replaces its old effect: Drop empties the table's pointer in place, and Set
    // then fills the same key.
    if (std::shared_ptr<EffectObject>* held = m_mapEffect.Find(uHandle)) Drop(std::move(*held));
    m_mapEffect.Set(uHandle, effect);
    return uHandle;
}

// During the walk the object must outlive its table entry, since m_rest holds raw pointers and the
// replaced effect may be the one whose Update is running. Outside the walk it is released here.
void GameEffectMgr::Drop(std::shared_ptr<EffectObject>&& effect) {
    if (m_bWalking && effect) m_dropped.push_back(std::move(effect));
    effect.reset();
}

// ---- Creation ------------------------------------------------------------------------

uint32_t GameEffectMgr::CreateEffect(uint32_t uEffectID, platform::Vector3 vPos, platform::Quaternion qRot,
                                     float fDuration) {
    auto effect = MakeEffect<EffectObject>(uEffectID, Row(uEffectID), fDuration);
    effect->SetPosition(vPos);
    effect->SetRotation(qRot);
    return Register(effect->Init(true), effect);
}

uint32_t GameEffectMgr::CreateEffect(uint32_t uEffectID, platform::Vector3 vPos, platform::Quaternion qRot,
                                     platform::Vector3 vScale, float fDuration) {
    auto effect = MakeEffect<EffectObject>(uEffectID, Row(uEffectID), fDuration);
    effect->SetPosition(vPos);
    effect->SetRotation(qRot);
    effect->SetScale(vScale);
    return Register(effect->Init(true), effect);
}

uint32_t GameEffectMgr::CreateEffect(uint32_t uEffectID, float fDuration) {
    auto effect = MakeEffect<EffectObject>(uEffectID, Row(uEffectID), fDuration);
    return Register(effect->Init(true), effect);
}

uint32_t GameEffectMgr::CreateBindEffect(uint32_t uEffectID, uint64_t uCreatureID, float fDuration, float fScaleX,
                                         float fScaleY) {
    auto creature = GameMain::FindBiology(uCreatureID);
    if (!creature) return 0;
    return CreateBindEffect(uEffectID, creature, fDuration, fScaleX, fScaleY);
}

// A null creature still gives a registered effect, just not a bound one; the overload by id
// returns 0 instead and creates nothing.
uint32_t GameEffectMgr::CreateBindEffect(uint32_t uEffectID, const std::shared_ptr<CBiology>& pCreature,
                                         float fDuration, float fScaleX, float fScaleY) {
    auto effect = MakeEffect<BindEffectObject>(uEffectID, Row(uEffectID), fDuration);
    effect->SetScale({fScaleX, 1.0f, fScaleY});
    const uint32_t uHandle = Register(effect->Init(true), effect);
    if (uHandle != 0 && pCreature) pCreature->BindEffect(effect);
    return uHandle;
}

uint32_t GameEffectMgr::CreatePhotoBindEffect(uint32_t uEffectID, const std::shared_ptr<CBiology>& pCreature, float fx,
                                              float fy, float fz, float fDuration, float fScale) {
    auto effect = MakeEffect<BindEffectObject>(uEffectID, Row(uEffectID), fDuration);
    const uint32_t uHandle = Register(effect->Init(true), effect);
    if (uHandle == 0) return 0;
    effect->SetPhotoScale(fScale);
    effect->SetPosition({fx, fy, fz});
    if (pCreature) pCreature->PhotoBindEffect(effect);
    return uHandle;
}

uint32_t GameEffectMgr::CreateGrowBindEffect(uint32_t uEffectID, const std::shared_ptr<CBiology>& pCreature,
                                             platform::Vector3 vPos, float fDuration, float fScale) {
    auto effect = MakeEffect<BindEffectObject>(uEffectID, Row(uEffectID), fDuration);
    const uint32_t uHandle = Register(effect->Init(true), effect);
    if (uHandle == 0) return 0;
    effect->SetPhotoScale(fScale);
    effect->SetPosition(vPos);
    if (pCreature) pCreature->BindEffect(effect);
    return uHandle;
}

uint32_t GameEffectMgr::CreateLineShapEffect(uint32_t uEffectID, uint64_t uCasterID, uint64_t uTargetID,
                                             float fDuration, float fScaleX, float fScaleY) {
    // Both ends must exist when the line is made; it is given their ids, not the pointers found
    // here.
    if (!GameMain::FindBiology(uCasterID) || !GameMain::FindBiology(uTargetID)) return 0;
    auto effect = MakeEffect<CPlayer2PlayerLine>(uEffectID, Row(uEffectID), uCasterID, uTargetID, fDuration);
    effect->SetScale({fScaleX, 1.0f, fScaleY});
    return Register(effect->Init(true), effect);
}

// ---- The live effects ------------------------------------------------------------------

bool GameEffectMgr::AddEffect(uint32_t uHandle, const std::shared_ptr<EffectObject>& effect) {
    if (uHandle == 0 || !effect || m_mapEffect.ContainsKey(uHandle)) return false;
    // A handle waiting in m_listDelay is refused too: the next SingletonAfterUpdate would remove
    // the newcomer along with it.
    if (std::find(m_listDelay.begin(), m_listDelay.end(), uHandle) != m_listDelay.end()) return false;
    FreezeWalk();
    m_mapEffect.Set(uHandle, effect);
    return true;
}

uint32_t GameEffectMgr::AddEffect(const std::shared_ptr<EffectObject>& effect) {
    const uint32_t uHandle = effect ? effect->GetUID() : 0;
    return AddEffect(uHandle, effect) ? uHandle : 0;
}

std::shared_ptr<EffectObject> GameEffectMgr::GetEffect(uint32_t uHandle) const {
    const auto* found = m_mapEffect.Find(uHandle);
    return found ? *found : nullptr;
}

void GameEffectMgr::SetEffectVisible(uint32_t uHandle, bool bVisible) {
    if (auto effect = GetEffect(uHandle))
        if (auto entity = effect->GetEntity()) entity->SetActive(bVisible);
}

// The entry stays in the table, so GetEffect still finds it until SingletonAfterUpdate runs. As
// the table is not changed, this needs no FreezeWalk in the middle of the walk.
void GameEffectMgr::DeleteEffect(uint32_t uHandle) {
    auto effect = GetEffect(uHandle);
    if (!effect) return;
    effect->Dead();
    if (auto entity = effect->GetEntity()) entity->SetActive(false);
    m_listDelay.push_back(uHandle);
}

// Leaves the table entry to the caller: SingletonAfterUpdate removes it beforehand,
// DeleteAllEffect clears the table afterwards.
void GameEffectMgr::DeleteNow(uint32_t uHandle) {
    EntityManager::DeleteEntity(uHandle, false, true);
    // The call-back removes itself from the table: it runs from a copy.
    if (const EffectDestoryEvent* onDestroy = m_EffectDestoryEvent.Find(uHandle)) {
        const EffectDestoryEvent callback = *onDestroy;
        if (callback) callback(uHandle);
    }
}

void GameEffectMgr::DeleteAllEffect(bool bDelay) {
    if (bDelay) {
        // The list is rebuilt from the table, so handles already waiting are not listed twice.
        m_listDelay.clear();
        for (const auto& pair : m_mapEffect) m_listDelay.push_back(pair.Key);
        return;
    }
    // The handles are copied because a call-back from DeleteNow may change the table.
    std::vector<uint32_t> handles;
    handles.reserve(static_cast<std::size_t>(m_mapEffect.Count()));
    for (const auto& pair : m_mapEffect) handles.push_back(pair.Key);
    for (uint32_t uHandle : handles) DeleteNow(uHandle);
    FreezeWalk();
    if (m_bWalking) {
        // These effects may still have a turn coming through m_rest, so m_dropped takes a share
        // before the table lets go.
        for (const auto& pair : m_mapEffect) m_dropped.push_back(pair.Value);
    }
    m_mapEffect.Clear();
    m_listDelay.clear();
    m_EffectDestoryEvent.Clear();
}

// Counts effects by name, giving for example "fire:2,smoke:1" for three effects; null entries and
// nameless effects are left out.
std::string GameEffectMgr::PrintEffects() const {
    DictionaryView<std::string, int32_t> counts;
    for (const auto& pair : m_mapEffect) {
        if (!pair.Value) continue;
        const std::string strName = pair.Value->GetName();
        if (strName.empty()) continue;
        if (int32_t* count = counts.Find(strName)) {
            ++*count;
        } else {
            counts.Set(strName, 1);
        }
    }
    std::string out;
    for (const auto& pair : counts) {
        if (!out.empty()) out += ',';
        out += pair.Key + ":" + IntToString(pair.Value);
    }
    return out;
}

// ---- Frame ---------------------------------------------------------------------------------

namespace {

// Asks for the lines an effect's life test reads: from its head, with the
// class pointer, up to its description.
void PrefetchLifeTest(const EffectObject* effect) {
    if (!effect) return;
    const auto* head = reinterpret_cast<const char*>(effect);
    const auto* end = reinterpret_cast<const char*>(&effect->m_config + 1);
    platform::PrefetchBytes(head, static_cast<std::size_t>(end - head));
}

}  // namespace

// Must run before the table changes, while m_walkAt is still valid. It copies what lies behind the
// current entry: if the change comes in B's turn of A, B, C, D, m_rest gets C and D, and the walk
// goes on from there. Later calls in the same walk return at once, so an effect added during the
// walk waits for the next one.
void GameEffectMgr::FreezeWalk() {
    if (!m_bWalking || m_bFrozen) return;
    m_bFrozen = true;
    m_rest.clear();
    const auto end = m_mapEffect.end();
    if (m_walkAt == end) return;
    for (auto it = m_walkAt; ++it != end;) m_rest.emplace_back(it->Key, it->Value.get());
}

void GameEffectMgr::SingletonUpdate(float fTime, float fDTime) {
    // The effects lie all over the heap: the lines of each one's life test
    // (its class pointer, life, shown time and description) are asked for
    // well ahead of its turn. A live effect's turn is a few additions, so
    // the request has to leave many turns before for its lines to arrive.
    constexpr std::size_t kAhead = 16;
    const auto turn = [&](uint32_t uHandle, EffectObject* effect) {
        if (effect && effect->IsAlive()) {
            effect->Update(fTime, fDTime);
        } else {
            DeleteEffect(uHandle);
        }
    };
    m_bWalking = true;
    m_bFrozen = false;
    const auto end = m_mapEffect.end();
    auto ahead = m_mapEffect.begin();
    // With 20 entries this cursor starts at the seventeenth: the first four turns request the last
    // four, and the first sixteen go without.
    for (std::size_t i = 0; i < kAhead && ahead != end; ++i) ++ahead;
    for (m_walkAt = m_mapEffect.begin(); m_walkAt != end; ++m_walkAt) {
        if (ahead != end) {
            PrefetchLifeTest(ahead->Value.get());
            ++ahead;
        }
        turn(m_walkAt->Key, m_walkAt->Value.get());
        // Leaves before m_walkAt is advanced or compared, as the change may have invalidated both
        // it and end.
        if (m_bFrozen) break;
    }
    // The table changed during the walk: the rest of it is the copy.
    const std::size_t nRest = m_rest.size();
    for (std::size_t i = 0; i < nRest; ++i) {
        if (i + kAhead < nRest) PrefetchLifeTest(m_rest[i + kAhead].second);
        turn(m_rest[i].first, m_rest[i].second);
    }
    m_bWalking = false;
    m_bFrozen = false;
    m_walkAt = {};
    m_rest.clear();
    // Emptied after m_rest, whose raw pointers may refer to objects that only m_dropped keeps
    // alive.
    m_dropped.clear();
}

void GameEffectMgr::SingletonAfterUpdate(float /*fTime*/, float /*fDTime*/) {
    // A handle retired twice in the frame is listed twice: the second visit
    // finds it gone, deletes nothing and calls nothing. A call-back that
    // retires another effect lists it behind the ones being walked.
    for (std::size_t i = 0; i < m_listDelay.size(); ++i) {
        const uint32_t uHandle = m_listDelay[i];
        // The entry goes first, so a call-back that looks the handle up no longer finds the
        // effect.
        if (!m_mapEffect.Remove(uHandle)) continue;
        DeleteNow(uHandle);
    }
    m_listDelay.clear();
}

template class StaticInstance<GameEffectMgr>;

}  // namespace tolvane
