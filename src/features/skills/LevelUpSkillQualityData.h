#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "features/hero/HeroNet.h"

namespace tolvane {

class CSkillSecret;

// The state of the cauldron that raises skill items and tricks in quality:
// the page, the material slots (a bag item's only-id on the skill page, a
// trick id on the trick page, 0 for an empty slot; one entry per copy put
// in), and the item the last answer produced. It holds no widgets and sends
// nothing.
class LevelUpSkillQualityData : public StaticInstance<LevelUpSkillQualityData> {
public:
    // The pages besides the skill and trick pages of the request.
    static constexpr int32_t kPageNone = 0;
    static constexpr int32_t kPageEventSpe = 2;
    static constexpr int32_t kPageMax = 4;

    static LevelUpSkillQualityData& Instance() { return GetInstance(); }

    // Empties the slots of the current page (its slot count of zeros) and
    // forgets the last results.
    void InitMatInfo();
    void ClearSelMatInfo() { InitMatInfo(); }
    // One copy into the first empty slot; a full list changes nothing.
    void AddMat(int64_t lOnlyID);
    // Empties slot nIndex; the others keep their places.
    void DelSelMat(int32_t nIndex);
    const std::vector<int64_t>& GetSelMat() const { return m_lstMat; }
    int32_t GetSelMatCount() const;
    // The quality of the earliest filled slot that still resolves; 0 for
    // none and on any page but the skill and trick pages.
    int32_t GetFirstMatQuality() const;
    // Material id -> the slots holding it.
    DictionaryView<int64_t, int32_t> GetSelMatInfo() const;
    // Item id -> the slots holding a bag item of it.
    DictionaryView<int32_t, int32_t> GetSelMatItem() const;
    // The owned tricks of a quality below (or equal to) nQuality, in the
    // bag's order; none when nothing qualifies.
    std::optional<std::vector<std::shared_ptr<CSkillSecret>>> GetTrickListByQuality(int32_t nQuality) const;
    std::optional<std::vector<std::shared_ptr<CSkillSecret>>> GetTrickListByOnlyQuality(int32_t nQuality) const;

    // A successful raise: the slots empty, the page becomes the request's
    // and the produced item is kept for the result cell.
    void AckSkillQualityLvUp(int64_t lSkillOnlyID, int32_t nReqType);
    // A successful special make.
    void AckEventSpeItemMake(int64_t lAddOnlyID);

    int32_t m_eEventPageType = ePageType_Skill;
    int64_t m_lSkillQualityOnlyID = 0;
    int64_t m_lEventItemOnlyID = 0;
    int32_t m_nSelMakeMatID = 0;

private:
    std::vector<int64_t> m_lstMat;
    bool m_bHaveMat = false;
};

extern template class StaticInstance<LevelUpSkillQualityData>;

}  // namespace tolvane
