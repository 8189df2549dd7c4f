#pragma once

#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "core/XMLWrapper.h"

namespace tolvane {

// Where the XML files go: one object, installed by the settings at start-up,
// receives every file. With loose local files the settings also register the
// name of every XML file found under the configuration folder, which the XML
// resource loader then walks.
class XMLManager : public Singleton, public StaticInstance<XMLManager> {
public:
    XMLManager() : Singleton(true) {}

    // With loose local files only: records the name, or logs the name
    // followed by "重复注册" when it is already recorded.
    void AddCreateXML(const std::string& strTableName);
    // The installed object, whatever the name (null before one is installed).
    XMLWrapper* GetOrCreateGetXML(const std::string& strName) const {
        (void)strName;
        return m_pXmlMgr.get();
    }
    // Every registered name, each its own key and value, in registration order.
    const DictionaryView<std::string, std::string>& GetXMLNames() const { return m_mapXMLName; }
    void SetXmlMgr(std::shared_ptr<XMLWrapper> xmlMgr) { m_pXmlMgr = std::move(xmlMgr); }

private:
    DictionaryView<std::string, std::string> m_mapXMLName;
    std::shared_ptr<XMLWrapper> m_pXmlMgr;
};

extern template class StaticInstance<XMLManager>;

}  // namespace tolvane
