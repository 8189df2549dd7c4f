// The main role's timed statuses: applying and checking buffs, the server's
// buff list, the status pictures over the head and the saved statuses of the
// master data.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "character/CharInfo.h"
#include "character/CharRecords.h"
#include "character/MasterDataInfo.h"
#include "core/GlobleConfig.h"
#include "creatures/BiologyHUDLogic.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/MainProbeLogic.h"
#include "messages/MapMessages.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CDiamondTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameEffectMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The picture slots over the head a refresh empties beyond a short list.
constexpr int32_t kStatusPicSlots = 5;

// Null covers both a missing table and an unknown id.
const CAltarBuffPair* BuffRow(int32_t nBuffID) {
    const CAltarBuffTable* table = CAltarBuffTable::Instance();
    return table ? table->GetAltarBuffPair(nBuffID) : nullptr;
}

}  // namespace

void CMainRole::AddBuffer(int32_t nBuffID) {
    if (IsDied()) return;
    // A refused status ends here, so the player sees neither a message nor a new picture for it.
    if (!m_cMainRoleStatus.ApplyStatus(nBuffID)) return;
    ShowGetBufferTips(nBuffID, true);
    UpdateStatusIcon(m_cMainRoleStatus.GetStatusList(), 0);
}

// The same death check as in AddBuffer, but only asking: the status list is not changed.
bool CMainRole::CanAddBuffer(int32_t nBuffID) const {
    if (IsDied()) return false;
    return m_cMainRoleStatus.CanAddStatus(nBuffID);
}

void CMainRole::ShowGetBufferTips(int32_t nBufferID, bool bAdd) {
    // Only gaining a buff is announced; a call for a lost one does nothing.
    if (!bAdd) return;
    const CAltarBuffPair* row = BuffRow(nBufferID);
    if (!row) return;
    MessageTipsLogic::ShowTips(RoleText(eRoleText::GetBuffer) + row->m_strName);
    // An effect id of 0 or below means the buff has no effect to bind. shared_from_this needs the
    // role to be owned by a shared_ptr already.
    if (row->m_nEffectID > 0)
        GameEffectMgr::GetInstance().CreateBindEffect(static_cast<uint32_t>(row->m_nEffectID), shared_from_this(), 0.0f,
                                                      1.0f, 1.0f);
}

bool CMainRole::InitBufferList(MsgBase& msg) {
    // Any other message type fails the cast and returns false with the statuses untouched.
    const auto* list = dynamic_cast<const Msg_S_C_AckBuffList*>(&msg);
    if (!list) return false;
    // An absent list is passed on as null, which the overload below treats like an empty one.
    InitBufferList(list->lstBuffList ? &*list->lstBuffList : nullptr, list->nIndex);
    return true;
}

void CMainRole::InitBufferList(const std::vector<CMRStatusInfo>* lstBuffList, int32_t nIndex) {
    // Index 0 starts a new list and drops the old statuses; a later index adds to what is there.
    // If indexes 0 and 1 bring two different statuses each, all four are applied, provided index 0
    // comes first.
    if (nIndex == 0) m_cMainRoleStatus.ClearAllStatus();
    if (!lstBuffList || lstBuffList->empty()) {
        m_cMainRoleStatus.CheckStatusVal();
    } else {
        for (const CMRStatusInfo& status : *lstBuffList) m_cMainRoleStatus.ApplyStatus(&status);
    }
    UpdateStatusIcon(m_cMainRoleStatus.GetStatusList(), 0);
    // This has to follow the icon update: both set the name's visibility, and while the tournament
    // is open the title check must have the last word.
    CheckShowTournTopOneEffect();
}

void CMainRole::UpdateStatusIcon(const std::vector<int32_t>& lstStatus, int32_t /*nStatusID*/) {
    // The redraw is requested before the HUD is looked for, so other windows refresh even while
    // the role has no HUD.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    BiologyHUDLogic* hud = m_NameModule.get();
    if (!hud) return;
    if (lstStatus.empty()) {
        hud->IsShowName(false);
        // HideStatus is called only when the visible state really changes, here and in the branch
        // for a filled list.
        if (hud->IsShowStatus()) hud->HideStatus(true);
        return;
    }
    hud->SetNameVisible(true);
    hud->IsShowName(true);
    if (!hud->IsShowStatus()) hud->HideStatus(false);
    const int32_t nTopOne = CommonXML::Instance().m_sTournCfg.nTopOneBuffID;
    const int32_t nCount = static_cast<int32_t>(lstStatus.size());
    // A status's place in the list is also its picture slot. The title buff keeps its slot but
    // leaves it blank: with the title second of three, pictures stand in slots 0 and 2.
    for (int32_t i = 0; i < nCount; ++i) {
        const int32_t nID = lstStatus[static_cast<std::size_t>(i)];
        // The tournament title is drawn by its own effect, not a picture.
        if (nID == nTopOne) {
            hud->SetStatusPic(i, std::string(), false);
            continue;
        }
        const CAltarBuffPair* row = BuffRow(nID);
        hud->SetStatusPic(i, row ? row->m_strIconName : std::string(), true);
    }
    // Slots left from a longer list must be emptied: with 2 statuses, slots 2, 3 and 4 are
    // cleared. Five or more have already written all of them.
    if (nCount >= kStatusPicSlots) return;
    for (int32_t i = nCount; i < kStatusPicSlots; ++i) hud->SetStatusPic(i, std::string(), false);
}

void CMainRole::CheckCharaBodyStatusClear(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // With no status held there is nothing to expire, and the field window's countdown is not
    // refreshed either.
    if (m_cMainRoleStatus.GetStatusNumber() == 0) return;
    // The list is a member reused between calls, so it is emptied before CheckStatusClear receives
    // it.
    m_lstKillStatus.clear();
    if (m_cMainRoleStatus.CheckStatusClear(m_lstKillStatus)) UpdateStatusIcon(m_cMainRoleStatus.GetStatusList(), 0);
    // The field screen's buff icons count down with the role's statuses.
    if (MainProbeLogic* hud = Window<MainProbeLogic>()) hud->UpdateBufferTime();
}

bool CMainRole::CheckTournTopOneBuff() const {
    if (!m_bOpenTourn) return false;
    const int32_t nTopOne = CommonXML::Instance().m_sTournCfg.nTopOneBuffID;
    // A configured id of 0 or below means there is no title buff to look for.
    if (nTopOne <= 0) return false;
    const std::vector<int32_t>& list = m_cMainRoleStatus.GetStatusList();
    return std::find(list.begin(), list.end(), nTopOne) != list.end();
}

void CMainRole::CheckShowTournTopOneEffect() {
    if (!m_bOpenTourn) return;
    BiologyHUDLogic* hud = m_NameModule.get();
    if (!hud) return;
    const bool bTopOne = CheckTournTopOneBuff();
    hud->IsShowName(bTopOne);
    // The title is created in both cases and then shown or hidden by the next call, so the order
    // of the two matters.
    hud->CreateTitle(CommonXML::Instance().m_sTournCfg.strEffectName, false, false, true);
    hud->HideTitle(!bTopOne);
}

// ---- saved statuses -----------------------------------------------------------------

std::shared_ptr<CMainRoleStatusInfo> CMainRole::GetMainRoleStatusInfo(int32_t nStatusID) const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (!master) return nullptr;
    std::shared_ptr<CMainRoleStatusInfo> info;
    // A miss leaves the pointer empty, so callers get null both for an unknown status and for
    // absent master data.
    master->m_dicMainRoleStatus.TryGetValue(nStatusID, info);
    return info;
}

// Saves a status or updates the one already saved under its id. It changes only the master data
// and not the running statuses in m_cMainRoleStatus.
void CMainRole::AddMainRoleStatus(const CMRStatusInfo& info) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (!master) return;
    std::shared_ptr<CMainRoleStatusInfo> saved;
    // A key that holds an empty pointer is treated as missing and gets a new record.
    if (!master->m_dicMainRoleStatus.TryGetValue(info.nStatusID, saved) || !saved) {
        saved = std::make_shared<CMainRoleStatusInfo>();
        master->m_dicMainRoleStatus.Set(info.nStatusID, saved);
    }
    // An existing record is changed in place, so a pointer obtained earlier from
    // GetMainRoleStatusInfo sees the new times.
    saved->SetStatusID(info.nStatusID);
    saved->SetActualTime(info.nActualTime);
    saved->SetTime(info.dwRealStartTime);
}

void CMainRole::RemoveMainRoleStatus(int32_t nStatusID) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_dicMainRoleStatus.Remove(nStatusID);
}

// A buff can belong to several packs, and one pack that has opened it is enough. Each pack is
// judged by two quest counters: one must be above 0, the other says how many of the pack's buffs
// are open.
bool CMainRole::IsDiamondBuff(int32_t nBuffID) const {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!table) return false;
    const std::vector<int32_t>* packs = table->GetDiamondBuffList(nBuffID);
    if (!packs) return false;
    const GameQuestMgr& quests = GameQuestMgr::GetInstance();
    for (const int32_t nPackID : *packs) {
        if (nPackID <= 0) continue;
        const CDiamondPair* pack = table->GetDiamondPair(nPackID);
        if (!pack || quests.GetQuestCount(pack->m_nQuestID, eQT_Diamond) <= 0) continue;
        const int32_t nIndex = pack->GetBuffIndexByID(nBuffID);
        if (nIndex < 0 || pack->m_nBuffQuestID <= 0) continue;
        // The index counts from 0, so a counter of 2 opens indexes 0 and 1 but not 2.
        if (nIndex < quests.GetQuestCount(pack->m_nBuffQuestID, eQT_Diamond)) return true;
    }
    return false;
}

bool CMainRole::IsWuLiangBuff(int32_t nBuffID) const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (!master || nBuffID <= 0) return false;
    // The buff id is the map's value and not its key, hence the walk through the entries.
    for (const auto& entry : master->m_pWuLiangDataInfo.m_mapBuff)
        if (entry.Value == nBuffID) return true;
    return false;
}

}  // namespace tolvane
