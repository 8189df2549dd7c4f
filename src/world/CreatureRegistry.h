#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "core/StringHelper.h"
#include "platform/Prefetch.h"
#include "platform/Vector3.h"

namespace tolvane {

// Where the registries differ from one another (the rest of the pattern is
// shared): whether the update pass leaves creatures whose scene entity has
// not been notified as loaded, and which creatures the after-update pass
// visits.
struct RegistryTraits {
    bool bSkipUnnotified = false;
    enum class eAfterPass { None, Notified, Every } eAfter = eAfterPass::None;
};

// The one pattern of every creature registry of the world: a table from the
// creature's unique id to the creature, in insertion order (the search by
// name, the nearest search and "first found" depend on it); creation that
// hands back a registered creature; removal that only marks the creature
// killed; an update pass that updates the creatures and then destroys the
// marked ones; a clean-up that destroys everything.
//
// The registry owns its creatures. A pass walks a snapshot, so a creature
// created during the pass is first updated in the next frame and one that a
// clean-up took out of the table meanwhile is still visited, alive, until the
// pass ends. An id may be recorded without a creature; every pass skips it.
//
// The snapshot lists the creatures without taking shares of them: while the
// table only grows, it keeps every listed creature alive itself. Anything
// that may take creatures out of it during a pass (a clean-up, a destruction,
// the table handed out for changes) first has the snapshot take a share of
// every listed creature, as a pass did before it began; a crowd's pass then
// goes through its creatures once instead of three times.
template <class T>
class CreatureRegistry {
public:
    using Ptr = std::shared_ptr<T>;
    using Table = DictionaryView<uint64_t, Ptr>;

    explicit CreatureRegistry(RegistryTraits traits) : m_traits(traits) {}

    // Handed out for changes: during a pass, the snapshot holds its
    // creatures first.
    Table& Map() {
        HoldSnapshot();
        return m_dic;
    }
    const Table& Map() const { return m_dic; }
    int32_t Count() const { return m_dic.Count(); }
    bool Contains(uint64_t uId) const { return m_dic.ContainsKey(uId); }

    // The creature, or none (also for an id recorded without one).
    Ptr Get(uint64_t uId) const {
        const Ptr* found = m_dic.Find(uId);
        return found ? *found : nullptr;
    }
    // The first creature in table order whose name equals the name ignoring
    // case (ordinal); an empty name on either side never matches.
    Ptr Get(std::string_view strName) const {
        for (const auto& pair : m_dic)
            if (pair.Value && StringHelper::EngineFunc_Strncmp(pair.Value->m_Name, strName) == 0) return pair.Value;
        return nullptr;
    }

    // The registered creature of that id; otherwise what `make` returns is
    // recorded (none included) and handed back.
    template <class Make>
    Ptr Create(uint64_t uId, Make&& make) {
        if (const Ptr* found = m_dic.Find(uId)) return *found;
        Ptr made = std::forward<Make>(make)();
        m_dic.Set(uId, made);
        return made;
    }

    // Marks the creature killed; it is destroyed at the end of the next pass.
    // A missing creature or an id not registered does nothing.
    void Remove(uint64_t uId) {
        if (Ptr creature = Get(uId)) creature->beKilled = true;
    }
    static void Remove(const Ptr& creature) {
        if (creature) creature->beKilled = true;
    }

    // The update pass. `afterEach` runs for every visited creature after its
    // own update; `beforeDestroy` runs for every marked creature before its
    // Destroy (the registry's own tables). The killed list is processed even
    // when the registry became empty.
    template <class AfterEach, class BeforeDestroy>
    void Update(float fTime, float fElsp, AfterEach&& afterEach, BeforeDestroy&& beforeDestroy) {
        if (m_dic.Count() > 0) {
            TakeSnapshot();
            const std::size_t nCount = m_beUpdates.size();
            for (std::size_t i = 0; i < nCount; ++i) {
                PrefetchAhead(i);
                T* const creature = m_beUpdates[i].second;
                if (!creature) continue;
                if (!m_traits.bSkipUnnotified || creature->IsBiologyNotified()) creature->Update(fTime, fElsp);
                if (creature->beKilled) m_bekills.push_back(ShareOf(i));
                afterEach(*creature);
            }
            DropSnapshot();
        }
        for (const Ptr& creature : m_bekills) {
            // A clean-up during the pass destroyed it already (and may have
            // registered another creature under the id): nothing is released
            // twice and the newcomer stays.
            if (Get(creature->GetUId()) != creature) continue;
            beforeDestroy(*creature);
            creature->Destroy();
            m_dic.Remove(creature->GetUId());
        }
        m_bekills.clear();
    }
    void Update(float fTime, float fElsp) {
        Update(
            fTime, fElsp, [](T&) {}, [](T&) {});
    }

    // The after-update pass: each visited creature runs its state machine once
    // more when this frame's command has not been taken.
    void UpdateAfter(float fTime, float fElsp) {
        if (m_traits.eAfter == RegistryTraits::eAfterPass::None || m_dic.Count() == 0) return;
        TakeSnapshot();
        const std::size_t nCount = m_beUpdates.size();
        for (std::size_t i = 0; i < nCount; ++i) {
            PrefetchAhead(i, false);
            T* const creature = m_beUpdates[i].second;
            if (!creature) continue;
            if (m_traits.eAfter == RegistryTraits::eAfterPass::Notified && !creature->IsBiologyNotified()) continue;
            creature->MakeSureStateProcessInOneFrame(fTime, fElsp);
        }
        DropSnapshot();
    }

    // Destroys the creature of that id and takes it out of the table at
    // once. A running pass that still holds it skips it at its end, so
    // nothing is released twice. False when the id holds no creature.
    bool DestroyNow(uint64_t uId) {
        Ptr creature = Get(uId);
        if (!creature) return false;
        HoldSnapshot();
        creature->Destroy();
        m_dic.Remove(uId);
        return true;
    }

    // Destroys every creature and empties the table.
    // A clean-up may run from inside a creature's update: it leaves the pass's
    // snapshot alone.
    void CleanUp() {
        HoldSnapshot();
        std::vector<Ptr> all;
        all.reserve(static_cast<std::size_t>(m_dic.Count()));
        for (const auto& pair : m_dic) all.push_back(pair.Value);
        for (const Ptr& creature : all)
            if (creature) creature->Destroy();
        m_dic.Clear();
    }

    // The nearest creature around (x, z) that `eligible` accepts: taken when
    // its squared planar distance is strictly below the bound, which then
    // becomes that squared distance. The bound is compared with squared
    // distances, so a bound of 9999 reaches about 100. On equal distances the
    // first in table order wins.
    template <class Eligible>
    Ptr GetNearest(float fx, float fz, float fBound, Eligible&& eligible) const {
        Ptr nearest;
        float fBest = fBound;
        for (const auto& pair : m_dic) {
            const Ptr& creature = pair.Value;
            if (!creature || !eligible(*creature)) continue;
            const platform::Vector3 pos = creature->GetPos();
            const float dx = pos.x - fx;
            const float dz = pos.z - fz;
            const float fDist = dx * dx + dz * dz;
            if (fDist < fBest) {
                fBest = fDist;
                nearest = creature;
            }
        }
        return nearest;
    }

    // Head-up displays switch on for creatures whose entity stands strictly
    // within the radius of the position (x and z); distance never switches
    // one off. Each creature's flag is asked for a few creatures ahead: in a
    // crowd every one of them would otherwise be a wait of its own.
    void UpdateHUDVisible(const platform::Vector3& vPos, float fRadius) {
        m_inTable.clear();
        for (const auto& pair : m_dic) m_inTable.push_back(&pair.Value);
        const std::size_t nCount = m_inTable.size();
        for (std::size_t i = 0; i < nCount; ++i) {
            if (i + kFlagsAhead < nCount) {
                if (const T* later = m_inTable[i + kFlagsAhead]->get()) platform::PrefetchBytes(&later->m_bShowHUD);
            }
            const Ptr& creature = *m_inTable[i];
            if (!creature || creature->m_bShowHUD) continue;
            const auto* entity = creature->GetEntity();
            if (!entity) continue;
            const platform::Vector3 pos = entity->GetPos();
            const float dx = pos.x - vPos.x;
            const float dz = pos.z - vPos.z;
            if (dx * dx + dz * dz < fRadius * fRadius) creature->m_bShowHUD = true;
        }
        m_inTable.clear();
    }
    // Every head-up display off, for the next passes to switch on again.
    void SetHUDVisible() {
        for (const auto& pair : m_dic)
            if (pair.Value) pair.Value->m_bShowHUD = false;
    }

    // Every registered creature, in table order (ids without one left out).
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& pair : m_dic)
            if (pair.Value) visit(*pair.Value);
    }

private:
    // While the creature at `i` of the snapshot updates, the lines of the
    // next three are asked for, each a step deeper than the one behind it
    // (a creature class that tells which of its lines its frame reads); a
    // pass that reads only the creature and what it holds goes two deep.
    void PrefetchAhead(std::size_t i, bool bDeep = true) const {
        if constexpr (requires(const T& creature) {
                          creature.PrefetchOwnLines();
                          creature.PrefetchHeldLines();
                          creature.PrefetchHeldBelow();
                      }) {
            const std::size_t nCount = m_beUpdates.size();
            const std::size_t nDepth = bDeep ? 3 : 2;
            if (i + nDepth < nCount) {
                if (const T* later = m_beUpdates[i + nDepth].second) later->PrefetchOwnLines();
            }
            if (i + nDepth - 1 < nCount) {
                if (const T* next = m_beUpdates[i + nDepth - 1].second) next->PrefetchHeldLines();
            }
            if (bDeep && i + 1 < nCount) {
                if (const T* next = m_beUpdates[i + 1].second) next->PrefetchHeldBelow();
            }
        }
    }

    // The snapshot lists each creature with its id, in table order.
    static constexpr std::size_t kFlagsAhead = 8;
    void TakeSnapshot() {
        m_beUpdates.clear();
        m_held.clear();
        for (const auto& pair : m_dic) m_beUpdates.emplace_back(pair.Key, pair.Value.get());
        m_bWalking = true;
    }
    // Shares of every listed creature, in snapshot order, taken once in a
    // pass before anything can leave the table; until then the table holds
    // each of them under its id.
    void HoldSnapshot() {
        if (!m_bWalking || !m_held.empty()) return;
        m_held.reserve(m_beUpdates.size());
        for (const auto& [uId, creature] : m_beUpdates) m_held.push_back(creature ? *m_dic.Find(uId) : nullptr);
    }
    Ptr ShareOf(std::size_t i) const {
        if (!m_held.empty()) return m_held[i];
        return *m_dic.Find(m_beUpdates[i].first);
    }
    // The shares, if taken, are dropped in snapshot order.
    void DropSnapshot() {
        m_bWalking = false;
        for (Ptr& creature : m_held) creature.reset();
        m_held.clear();
        m_beUpdates.clear();
    }

    RegistryTraits m_traits;
    Table m_dic;
    // The snapshot of one pass, the shares it may have to take and the
    // creatures marked in it; kept between passes (emptied) so that a frame's
    // passes allocate no lists.
    std::vector<std::pair<uint64_t, T*>> m_beUpdates;
    std::vector<Ptr> m_held;
    bool m_bWalking = false;
    // The table's entries while the head-up flags are walked.
    std::vector<const Ptr*> m_inTable;
    std::vector<Ptr> m_bekills;
};

}  // namespace tolvane
