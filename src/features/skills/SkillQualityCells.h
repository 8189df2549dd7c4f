#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

class CCharItem;
class CSkillSecret;

// A material slot of the cauldron: the skill item or trick it holds, or an
// empty quality-1 frame. It keeps the id it shows, never the item.
class SkillMatInfoCtrl : public platform::Component {
public:
    void Awake();
    int32_t GetSelIndex() const { return m_nIndex; }
    // A bag item's only-id (0 or less: empty); one no longer in the bag
    // leaves the slot as it was.
    void InitData(int32_t nIndex, int64_t lOnlyID);
    // A trick id; one not owned leaves the slot as it was.
    void InitData_Trick(int32_t nIndex, int64_t lTrickID);
    void Clear();

    int32_t m_nIndex = -1;
    int64_t m_lOnlyID = 0;

private:
    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Item_name;
};

// A cell of the cauldron's bag list: one bag entry with what is left of it
// once the copies in the slots are taken away; with nothing left the cell
// hides itself.
class SkillQualityLvUpCtrl : public platform::Component {
public:
    void Awake();
    int64_t GetOnlyID() const { return m_lOnlyID; }
    void InitData(const std::shared_ptr<CCharItem>& pItem, int32_t nInSlots);
    void InitTrickData(const std::shared_ptr<CSkillSecret>& pTrick, int32_t nQuality, int32_t nInSlots);

    int64_t m_lOnlyID = 0;

private:
    void Draw(int32_t nItemID, int32_t nQuality, int32_t nLeft);

    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Label_Count;
    std::weak_ptr<platform::GameObject> m_Item_name;
};

}  // namespace tolvane
