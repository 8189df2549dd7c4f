#pragma once

#include <cstdint>
#include <string>

#include "core/DataFileRegistry.h"
#include "core/QuestWrapper.h"
#include "core/Singleton.h"

namespace tolvane {

// Makes a new quest object of one class.
using CreateQuest = DataFileRegistry<QuestWrapper>::Factory;

// The registry of quest script objects by id. The client registers none at
// present, so every lookup answers null and the quest files are read by
// nobody.
class QuestManager : public Singleton, public StaticInstance<QuestManager> {
public:
    QuestManager() : Singleton(true) {}

    void AddCreateQuest(uint32_t e, CreateQuest create, const std::string& strTableName) {
        m_quests.AddCreate(e, std::move(create), strTableName);
    }
    QuestWrapper* GetOrCreateGetQuest(uint32_t e) { return m_quests.GetOrCreate(e); }
    template <class T>
    T* GetQuest(uint32_t e) const {
        return m_quests.template Get<T>(e);
    }
    const std::string* GetQuestNameByType(uint32_t e) const { return m_quests.GetName(e); }
    const DataFileRegistry<QuestWrapper>::NameMap* GetQuestNames() const { return m_quests.GetNames(); }
    void RemoveQuest(uint32_t e) { m_quests.Remove(e); }
    void Destroy() { m_quests.Destroy(); }

private:
    DataFileRegistry<QuestWrapper> m_quests;
};

}  // namespace tolvane
