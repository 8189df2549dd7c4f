#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/XmlReader.h"

namespace tolvane {

using platform::XmlDocument;
using platform::XmlElement;
using platform::XmlParseError;

// The XML reader the settings loaders use.
class XML {
public:
    XML() = delete;

    // No file the client reads comes near this; a larger text is damaged or
    // hostile.
    static constexpr size_t kMaxTextBytes = 16u * 1024u * 1024u;

    // The document held in strData (its root is Root()). Throws
    // XmlParseError when the text is not well-formed XML or is over
    // kMaxTextBytes.
    static XmlDocument Read(std::string_view strData) {
        if (strData.size() > kMaxTextBytes) {
            throw XmlParseError("XML: the text of " + std::to_string(strData.size()) + " bytes is over the limit");
        }
        return platform::ParseXml(strData);
    }
};

}  // namespace tolvane
