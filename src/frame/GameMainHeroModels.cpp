// The display models of the hero units training on the wooden stakes, each
// standing on its marker object of the main city ("SceneHeroPos", named by
// its position 1 to 5). Stake slot i belongs to position i + 1.

#include "character/CWSInfo.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "creatures/CHeroMonster.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "ui/WoodEffCtrl.h"

namespace tolvane {

namespace {

constexpr const char* kHeroPosTag = "SceneHeroPos";
constexpr int32_t kStakeSlots = 5;

const CHeroPair* HeroRow(int32_t nHeroID) {
    const CHeroTable* table = CHeroTable::Instance();
    return table ? table->GetHeroPair(nHeroID) : nullptr;
}

}  // namespace

void GameMain::UpdateHeroPosTitle() {
    // Built anew each time, so markers of a scene that was left do not remain in the map.
    g_VecHeroPosTitle.Clear();
    for (const auto& marker : platform::SceneObjects::FindGameObjectsWithTag(kHeroPosTag)) {
        int32_t nPos = 0;
        // A marker whose name is not a number cannot be tied to a position and is passed over.
        if (!TryParseInt32(marker->name, nPos)) continue;
        // The first marker of a name wins.
        if (!g_VecHeroPosTitle.ContainsKey(nPos)) g_VecHeroPosTitle.Add(nPos, marker);
    }
}

// The map does not own the markers. Null means either that no marker has this number or that its
// object is gone by now.
std::shared_ptr<platform::GameObject> GameMain::GetHeroPosTitle(int32_t nPos) const {
    const auto* marker = g_VecHeroPosTitle.Find(nPos);
    return marker ? marker->lock() : nullptr;
}

// Models are held weakly as well, since the monster registry owns them. An entry can outlast its
// model, and the result is then null.
std::shared_ptr<CHeroMonster> GameMain::GetHeroPosModel(int32_t nPos) const {
    const auto* model = g_HeroPosModel.Find(nPos);
    return model ? model->lock() : nullptr;
}

// Goes through all slots: each one ends with a fresh model or with its position cleared. The
// markers are read again first, because the positions come from them.
void GameMain::LoadHeroPosModel() {
    UpdateHeroPosTitle();
    const GameHeroMgr& roster = GameHeroMgr::GetInstance();
    for (int32_t nSlot = 0; nSlot < kStakeSlots; ++nSlot) {
        const int32_t nPos = nSlot + 1;
        const CWSInfo* stake = roster.GetWSData(nSlot);
        // An id below 1 means that nobody trains at the stake. An empty stake, an unknown hero and
        // a hero without a table row all end in the clearing at the bottom of the loop.
        const auto hero = stake && stake->n64HeroOnlyID >= 1 ? roster.FindHero(stake->n64HeroOnlyID, true) : nullptr;
        const CHeroPair* row = hero ? HeroRow(hero->ID()) : nullptr;
        if (row) {
            const auto marker = GetHeroPosTitle(nPos);
            // Without its marker a model has nowhere to stand. The return ends the whole pass, so
            // the slots after this one keep what they had.
            if (!marker) {
                DebugCustom::LogError("LoadHeroPosModel 未找到位置！Index=" + IntToString(nSlot) + "1");
                return;
            }
            // The hero's own id serves twice, as the creature id and as the hero id that
            // UpdateHeroPosModel later compares with the stake.
            const auto model = std::dynamic_pointer_cast<CHeroMonster>(CreateHeroMonster(
                static_cast<uint64_t>(stake->n64HeroOnlyID), row->m_nID, stake->n64HeroOnlyID, marker));
            if (model) {
                // Must be set before AddHeroPosModel, which turns away a model whose position is
                // not above zero.
                model->m_nPosition = nPos;
                const platform::Vector3 at = marker->transform().position;
                // The marker's x and z are the ground place and its y is the height, so y comes
                // after the angle.
                EnterScene(model.get(), at.x, at.z, 0.0f, at.y, 0.0f, 0.0f, 0.0f);
                AddHeroPosModel(model, nPos);
                // Skips the clearing below, which would kill the model just placed.
                continue;
            }
        }
        DestoryHeroPosModel(nPos);
    }
}

void GameMain::ClearHeroPosModel() {
    // The keys are copied first because DestoryHeroPosModel removes entries from the very map this
    // loop reads.
    std::vector<int32_t> positions;
    for (const auto& entry : g_HeroPosModel)
        if (entry.Key >= 1) positions.push_back(entry.Key);
    for (const int32_t nPos : positions) DestoryHeroPosModel(nPos);
}

// Brings one stake up to date after a change. nIndex counts from 0, so index 2 is position 3. The
// markers are not read again here: they must already be known from UpdateHeroPosTitle.
void GameMain::UpdateHeroPosModel(int32_t nIndex) {
    const int32_t nPos = nIndex + 1;
    const GameHeroMgr& roster = GameHeroMgr::GetInstance();
    const CWSInfo* stake = roster.GetWSData(nIndex);
    if (!stake || stake->n64HeroOnlyID <= 0) {
        DestoryHeroPosModel(nPos);
        return;
    }
    if (const auto standing = GetHeroPosModel(nPos)) {
        if (standing->m_lHeroMonsterID == stake->n64HeroOnlyID) return;
        // If one of the two heroes is unknown the models cannot be compared, and the standing one
        // is replaced.
        const auto oldHero = roster.FindHero(standing->m_lHeroMonsterID, true);
        const auto newHero = roster.FindHero(stake->n64HeroOnlyID, true);
        if (oldHero && newHero) {
            // Two different units of one hero look alike, so no new model is made.
            if (oldHero->ID() == newHero->ID()) return;
            const CHeroPair* oldRow = HeroRow(oldHero->ID());
            const CHeroPair* newRow = HeroRow(newHero->ID());
            // Another hero with the same model keeps the one standing.
            if (oldRow && newRow && oldRow->m_nResID == newRow->m_nResID) return;
        }
        // From here on the position is empty, and each early return below leaves it so.
        DestoryHeroPosModel(nPos);
    }
    const auto hero = roster.FindHero(stake->n64HeroOnlyID, true);
    if (!hero) return;
    const CHeroPair* row = HeroRow(hero->ID());
    if (!row) return;
    const auto marker = GetHeroPosTitle(nPos);
    if (!marker) {
        DebugCustom::LogError("未找到位置！Index=" + IntToString(nIndex) + "1");
        return;
    }
    const auto model = std::dynamic_pointer_cast<CHeroMonster>(
        CreateHeroMonster(static_cast<uint64_t>(stake->n64HeroOnlyID), row->m_nID, stake->n64HeroOnlyID, marker));
    if (!model) return;
    model->m_nPosition = nPos;
    const platform::Vector3 at = marker->transform().position;
    EnterScene(model.get(), at.x, at.z, 0.0f, at.y, 0.0f, 0.0f, 0.0f);
    AddHeroPosModel(model, nPos);
}

void GameMain::AddHeroPosModel(const std::shared_ptr<CHeroMonster>& pModel, int32_t nPos) {
    if (!pModel || pModel->m_nPosition <= 0) return;
    // The old model is killed before its entry is replaced; otherwise it would stay in the scene
    // with nothing here pointing to it.
    if (g_HeroPosModel.ContainsKey(nPos)) DestoryHeroPosModel(nPos);
    g_HeroPosModel.Add(nPos, pModel);
}

// Also works for a position without a model: then only the stake's effect is switched off.
void GameMain::DestoryHeroPosModel(int32_t nPos) {
    // The monster registry removes a killed model on its next update; it is
    // never freed under a caller here.
    if (const auto model = GetHeroPosModel(nPos)) model->Killed(true);
    // Comes after the kill, because the model is found through this entry.
    g_HeroPosModel.Remove(nPos);
    // The stake stands idle again.
    if (const auto marker = GetHeroPosTitle(nPos))
        if (WoodEffCtrl* stake = marker->GetComponent<WoodEffCtrl>()) stake->SetShowEff(false);
}

}  // namespace tolvane
