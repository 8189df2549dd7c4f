#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/DebugCustom.h"
#include "core/DictionaryView.h"
#include "core/GlobleConfig.h"

namespace tolvane {

// The id registry behind the table, INI and quest managers: a factory per
// id, each object made once on demand and kept until it is removed, and, with
// loose local files only, the file name of each id. Pointers handed out stay
// valid until the object is removed or the registry destroyed.
template <class TObject>
class DataFileRegistry {
public:
    using Factory = std::function<std::unique_ptr<TObject>()>;
    using NameMap = DictionaryView<uint32_t, std::string>;

    // The first factory of an id stays. With loose local files the name is
    // recorded too; a second name for an id logs the name followed by
    // "重复注册" and keeps the first.
    void AddCreate(uint32_t id, Factory create, const std::string& strName) {
        m_mapCreate.Add(id, std::move(create));
        if (!GlobleConfig::IsLoadRawResource()) return;
        if (!m_mapName) m_mapName.emplace();
        if (m_mapName->ContainsKey(id)) {
            DebugCustom::LogError(strName + "重复注册");
            return;
        }
        m_mapName->Add(id, strName);
    }

    // The object made before, else a new one from the id's factory; null
    // when the id has no factory.
    TObject* GetOrCreate(uint32_t id) {
        if (auto* made = m_mapLoaded.Find(id)) return made->get();
        const Factory* create = m_mapCreate.Find(id);
        if (!create || !*create) return nullptr;
        std::shared_ptr<TObject> made = (*create)();
        if (!made) return nullptr;
        m_mapLoaded.Add(id, made);
        return made.get();
    }

    // The object made before, as T; null when none was made. An object of
    // another class throws std::bad_cast.
    template <class T>
    T* Get(uint32_t id) const {
        const auto* made = m_mapLoaded.Find(id);
        if (!made) return nullptr;
        return &dynamic_cast<T&>(**made);
    }

    const std::string* GetName(uint32_t id) const { return m_mapName ? m_mapName->Find(id) : nullptr; }
    const NameMap* GetNames() const { return m_mapName ? &*m_mapName : nullptr; }
    void Remove(uint32_t id) { m_mapLoaded.Remove(id); }
    void Destroy() { m_mapLoaded.Clear(); }

private:
    DictionaryView<uint32_t, std::shared_ptr<TObject>> m_mapLoaded;
    DictionaryView<uint32_t, Factory> m_mapCreate;
    std::optional<NameMap> m_mapName;
};

}  // namespace tolvane
