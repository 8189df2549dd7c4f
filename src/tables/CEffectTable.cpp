/*
 * Maps the effect rows and turns them into EffectData, either as a new record for each call or as
 * one shared record per id, made on first use. The shared records copy row data, so ClearData and
 * _Load both empty the cache before the base class works on the rows.
 */
#include "tables/CEffectTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

CEnumKeys& CEffectTable::LiveTypeKeys() {
    static CEnumKeys keys("eLiveType_", eEffect_LiveTypeScope::eLiveType_Max,
                          {{eEffect_LiveTypeScope::eLiveType_TianBiaoKongZhi, "TianBiaoKongZhi"}});
    return keys;
}

const std::vector<CTableColumn<CEffectPair>>& CEffectTable::Columns() {
    using C = CTableColumn<CEffectPair>;
    using P = CEffectPair;
    static const std::vector<C> columns{
        C::Int(eEff_ID, &P::m_nID),
        C::Int(eEff_ResID, &P::m_nResID),
        C::Text(eEff_EffectDesc, &P::m_strEffectDesc),
        C::EnumKey(eEff_LiveType, &P::m_strLiveType, LiveTypeKeys()),
        C::Float(eEff_LiveTime, &P::m_fLiveTime),
        C::Text(eEff_BindBone1, &P::m_strBindBone1),
        C::Text(eEff_BindBone2, &P::m_strBindBone2),
        C::Int(eEff_soundID, &P::m_nsoundID),
        C::Text(eEff_moodsoundid, &P::m_strmoodsoundid),
    };
    return columns;
}

std::unique_ptr<EffectData> CEffectTable::GetEffect(int32_t nID) const {
    const CEffectPair* pair = GetEffectPair(nID);
    if (!pair) return nullptr;
    auto data = std::make_unique<EffectData>();
    data->nEffectID = static_cast<uint32_t>(pair->m_nID);
    data->nResID = static_cast<uint32_t>(pair->m_nResID);
    data->fLiveTime = pair->m_fLiveTime;
    data->strBindBone1 = pair->m_strBindBone1;
    data->strBindBone2 = pair->m_strBindBone2;
    data->strDesc = pair->m_strEffectDesc;
    data->uSoundID = static_cast<uint32_t>(pair->m_nsoundID);
    // Key 1 is the timed kind; anything else (empty, unknown) is 0.
    data->eLiveType = static_cast<eEffectLiveType>(GetLiveType(pair->m_strLiveType));
    data->AddMoodSound(pair->m_strmoodsoundid);
    return data;
}

std::shared_ptr<const EffectData> CEffectTable::GetSharedEffect(int32_t nID) const {
    if (const auto* held = m_shared.Find(nID)) return *held;
    // The new record passes from its unique owner to a shared one, and as const, because all
    // holders see the same object.
    std::shared_ptr<const EffectData> made = GetEffect(nID);
    // An absent id is not remembered, so asking for it again searches the rows again.
    if (made) m_shared.Set(nID, made);
    return made;
}

void CEffectTable::ClearData() {
    // This releases only the table's own reference. An effect still holding a record keeps it
    // alive with the old values, while the next request builds a new one.
    m_shared.Clear();
    Base::ClearData();
}

void CEffectTable::_Load() {
    m_shared.Clear();
    Base::_Load();
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CEffectTable>();

}  // namespace tolvane
