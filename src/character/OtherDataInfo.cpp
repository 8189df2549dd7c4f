/*
 * Keeps one block of character data that is fed from two sides. SetServerData overwrites the
 * counters and rebuilds books, shops, mails and task score from a server message, while
 * WriteBlockData and ReadBlockData carry only the guide steps and played scenes through the save
 * stream. Changes to NPC shops go through one find-or-create helper; box shops are handled in
 * their table directly. Reading works on copies of both tables and stores them at the end, so a
 * broken save changes neither.
 */
#include "character/OtherDataInfo.h"

#include <algorithm>
#include <optional>

#include "account/LoginNet.h"
#include "character/BlockReading.h"

namespace tolvane {

namespace {

// Copies as many elements as both arrays have: with 100 here and 80 in the source, the first 80
// are replaced and the last 20 keep their old values. A longer source loses its tail.
template <class T, size_t N, size_t M>
void CopyArray(std::array<T, N>& to, const std::array<T, M>& from) {
    std::copy_n(from.begin(), std::min(N, M), to.begin());
}

}  // namespace

OtherDataInfo::OtherDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
    : DataBlock(std::move(strType), iType, creater) {
    // WriteBlockData writes both tables, which is the version 2 body, and ReadBlockData picks its
    // layout by this number, so the two have to agree.
    m_uVersion = kCurVersion;
}

// Finds the NPC's record or adds an empty one under that id, so the first count for an NPC needs
// no setup. The reference is good only while the table, or another holder, keeps the record.
CNpcShopDataInfo& OtherDataInfo::NpcShop(int32_t nNpcID) {
    if (auto* found = m_dicNpcShop.Find(nNpcID)) return **found;
    auto made = std::make_shared<CNpcShopDataInfo>();
    made->SetNpcID(nNpcID);
    m_dicNpcShop.Add(nNpcID, made);
    return *made;
}

bool OtherDataInfo::AddNpcShopCount(int32_t nNpcID, int32_t nItemID, int32_t nCount) {
    NpcShop(nNpcID).AddItem(nItemID, nCount);
    return true;
}

bool OtherDataInfo::SetNpcShopCount(int32_t nNpcID, int32_t nItemID, int32_t nCount) {
    NpcShop(nNpcID).SetItemCount(nItemID, nCount);
    return true;
}

bool OtherDataInfo::AddBoxShop(int32_t nNpcID, const std::vector<SBoxShopItem>& lstItems) {
    if (m_dicBoxShop.ContainsKey(nNpcID)) return true;
    auto made = std::make_shared<CNpcShopDataInfo>();
    made->SetNpcID(nNpcID);
    // Entries naming the same item add up: item 7 listed with 2 and then 3 ends at 5.
    for (const SBoxShopItem& item : lstItems) made->AddItem(item.m_nItemID, item.m_nCount);
    m_dicBoxShop.Add(nNpcID, made);
    return true;
}

void OtherDataInfo::AddBoxShop(std::shared_ptr<CNpcShopDataInfo> info) {
    if (!info) return;
    const int32_t npc = info->GetNpcID();
    if (!m_dicBoxShop.ContainsKey(npc)) m_dicBoxShop.Add(npc, std::move(info));
}

bool OtherDataInfo::RemoveBoxShopItem(int32_t nNpcID, int32_t nItemID, int32_t nCount) {
    if (auto* shop = m_dicBoxShop.Find(nNpcID)) {
        // The subtraction is done in 64 bits so that no pair of counts can overflow. Holding 5 and
        // taking 8 gives -3, stored as 0; a negative nCount raises the count, held at INT32_MAX.
        // An item not held counts as 0 and is entered with the result.
        const int64_t left = static_cast<int64_t>((*shop)->GetItemCount(nItemID)) - nCount;
        (*shop)->SetItemCount(nItemID, left < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
    }
    return false;
}

std::shared_ptr<CGMailData> OtherDataInfo::GetGMail(int64_t lMailID) const {
    const auto* mail = m_mapGMailInfo.Find(lMailID);
    return mail ? *mail : nullptr;
}

std::shared_ptr<CGMailData> OtherDataInfo::GetFirstGMail(int64_t lTime) const {
    (void)lTime;
    for (const auto& [id, mail] : m_mapGMailInfo) return mail;
    return nullptr;
}

void OtherDataInfo::AddGMail(std::shared_ptr<CGMailData> mail) {
    if (!mail || m_mapGMailInfo.ContainsKey(mail->m_lMailOnlyID)) return;
    // Taken out before the move: the order in which arguments of one call are evaluated is not
    // fixed, so the pointer could already be empty.
    const int64_t id = mail->m_lMailOnlyID;
    m_mapGMailInfo.Add(id, std::move(mail));
}

void OtherDataInfo::Clear() {
    m_Data_Quest.fill(0);
    m_Data_TaskCnt.fill(0);
    m_Data_Time.fill(0);
    m_Data_TaskPool.fill(0);
    m_Data_TaskDay.fill(0);
    m_Data_Ach.fill(0);
    m_Data_Diamond.fill(0);
    m_Data_Fund.fill(0);
    m_Data_Shop.fill(0);
    m_Data_TournShop.fill(0);
    m_Data_DiamondLv.fill(0);
    m_Data_Arena.fill(0);
    m_Data_Active.fill(0);
    m_Data_MapTips.fill(0);
    m_Data_LevelGift.fill(0);
    // The gift-code array is set by the quest manager from its own message
    // and outlives a clear.
    m_dicGuide.Clear();
    m_dicActiveTuJian.Clear();
    m_dicNpcShop.Clear();
    m_dicBoxShop.Clear();
    m_TLPlayedAnims.clear();
    m_mapGMailInfo.Clear();
    m_sTaskScore.Clear();
}

void OtherDataInfo::SetServerData(const SOtherDataInfo* data) {
    if (!data) return;
    CopyArray(m_Data_Quest, data->nData_Quest);
    CopyArray(m_Data_TaskCnt, data->nData_TaskCnt);
    CopyArray(m_Data_Time, data->nData_Time);
    CopyArray(m_Data_TaskPool, data->nData_TaskPool);
    CopyArray(m_Data_TaskDay, data->nData_TaskDay);
    CopyArray(m_Data_Ach, data->nData_Ach);
    CopyArray(m_Data_Diamond, data->nData_Diamond);
    CopyArray(m_Data_Fund, data->nData_Fund);
    CopyArray(m_Data_Shop, data->nData_Shop);
    CopyArray(m_Data_TournShop, data->nData_TournShop);
    m_dicActiveTuJian.Clear();
    for (const auto& [key, wire] : data->m_dicActiveTuJian) {
        auto book = std::make_shared<CTuJianInfo>();
        book->SetServerData(&wire);
        // Filed under the type the book itself carries, not the wire's key. The shops below do the
        // same with their NPC id, while mails keep the wire's key.
        m_dicActiveTuJian.Set(book->m_eType, book);
    }
    m_dicNpcShop.Clear();
    for (const auto& [key, wire] : data->m_dicNpcShop) {
        auto shop = std::make_shared<CNpcShopDataInfo>();
        shop->SetServerData(&wire);
        m_dicNpcShop.Set(shop->GetNpcID(), shop);
    }
    m_dicBoxShop.Clear();
    for (const auto& [key, wire] : data->m_dicBoxShop) {
        auto shop = std::make_shared<CNpcShopDataInfo>();
        shop->SetServerData(&wire);
        m_dicBoxShop.Set(shop->GetNpcID(), shop);
    }
    CopyArray(m_Data_LevelGift, data->nData_LevelGift);
    m_mapGMailInfo.Clear();
    for (const auto& [key, wire] : data->mapGMailInfo) {
        auto mail = std::make_shared<CGMailData>();
        mail->SetServerData(&wire);
        m_mapGMailInfo.Set(key, mail);
    }
    m_sTaskScore.SetServerData(&data->sTaskScore);
    CopyArray(m_Data_DiamondLv, data->nData_DiamondLv);
    CopyArray(m_Data_Arena, data->nData_Arena);
    CopyArray(m_Data_Active, data->nData_Active);
    CopyArray(m_Data_MapTips, data->nData_MapTips);
}

bool OtherDataInfo::WriteBlockData(StreamWrapper& stream) {
    stream.WriteInt(m_dicGuide.Count());
    for (const auto& [id, steps] : m_dicGuide) {
        stream.WriteInt(id);
        stream.WriteInt(steps);
    }
    stream.WriteInt(static_cast<int32_t>(m_TLPlayedAnims.size()));
    for (const std::string& name : m_TLPlayedAnims) stream.WriteString(name);
    return true;
}

bool OtherDataInfo::ReadBlockData(StreamWrapper& stream) {
    if (LoginNet::GetInstance().m_bUseServerData) return true;
    const uint32_t version = m_uVersion;
    if (version != 1 && version != 2) return true;

    BlockReader in(stream, "OtherDataInfo");
    DictionaryView<int32_t, int32_t> guide = m_dicGuide;
    std::vector<std::string> played = m_TLPlayedAnims;
    int32_t count = 0;
    // The counts are checked against the bytes left, so the room taken for
    // them once is bounded by the save; growing by doubling would cost up to
    // three times the records at the peak.
    if (in.Count(8, count)) {
        // An entry takes 8 bytes, two int32, so with 80 bytes left a count above 10 is refused.
        guide.Reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count && in.Ok(); ++i) {
            int32_t id = 0, steps = 0;
            // The first steps seen for an id win, those held before the read included; a repeated
            // id in the save is passed over.
            if (in.Int(id) && in.Int(steps) && !guide.ContainsKey(id)) guide.Add(id, steps);
        }
    }
    // A text takes at least the 4 bytes of its length, which bounds this count. Version 1 ends
    // after the guides, so nothing more may be read for it.
    if (version == 2 && in.Count(4, count)) {
        played.reserve(played.size() + static_cast<size_t>(count));
        for (int32_t i = 0; i < count && in.Ok(); ++i) {
            std::optional<std::string> name;
            if (in.Text(name)) played.push_back(name.value_or(std::string()));
        }
    }
    if (!in.Ok()) return false;
    m_dicGuide = std::move(guide);
    m_TLPlayedAnims = std::move(played);
    return true;
}

}  // namespace tolvane
