#pragma once

#include <string>

#include "core/Singleton.h"
#include "core/XML.h"

namespace tolvane {

// The common game rules of "common.xml": the tuning values, lists and records
// that features all over the game read. The constructor sets every default,
// so each getter answers before the file is read.
class CommonXML : public StaticInstance<CommonXML> {
public:
    static CommonXML& Instance() { return GetInstance(); }

    // Reads the file's text (null when the file is missing). The first bad
    // value ends the load: what was stored before it stays, the rest keeps
    // its defaults. The purchase receipt cache is read afterwards in either
    // case.
    void LoadXML(const std::string* strText);

private:
    friend class StaticInstance<CommonXML>;
    CommonXML() = default;

    void ReadElement(const XmlElement& element);
};

}  // namespace tolvane
