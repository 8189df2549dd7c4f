#pragma once

#include <string>
#include <unordered_map>

#include "core/Singleton.h"
#include "core/XMLWrapper.h"
#include "platform/KeyedHash.h"

namespace tolvane {

// Keeps the text of every XML settings file under its normalised name until
// start-up ends, then parses them all in a fixed order and drops the texts.
// Names are normalised by StringHelper::ConvFileName ("\" to "/", then
// lower case), so "Personal.xml" and "personal.xml" are one file. Nothing is
// enumerated, so the map's order is never seen.
class GameXMLMgr : public XMLWrapper, public StaticInstance<GameXMLMgr> {
public:
    static GameXMLMgr& Instance() { return GetInstance(); }
    ~GameXMLMgr() override;

    // An empty name is ignored; the first text registered for a name wins and
    // a later one is dropped without a word.
    void AddFile(const std::string& strName, const std::string& strInfo) override;
    // The kept text of the file, or null. The pointer stays valid until
    // InitAllXml drops the texts.
    const std::string* GetFile(const std::string& strName) const;
    // As GetFile; a miss logs the error "not find file " and the normalised
    // name.
    const std::string* GetFileEx(const std::string& strName) const;

    // The end of start-up: every settings loader once, in order, with its
    // file's text (null when missing), then the texts are dropped and the
    // login settings are read.
    void InitAllXml();

    const std::unordered_map<std::string, std::string, platform::TextHash>& Files() const { return m_mapAllFileMgr; }

private:
    std::unordered_map<std::string, std::string, platform::TextHash> m_mapAllFileMgr;
};

extern template class StaticInstance<GameXMLMgr>;

}  // namespace tolvane
