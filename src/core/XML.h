#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/XmlReader.h"

namespace tolvane {

using platform::XmlElement;
using platform::XmlParseError;

// The XML reader the settings loaders use.
class XML {
public:
    XML() = delete;

    // No file the client reads comes near this; a larger text is damaged or
    // hostile, and its tree would be several times its size.
    static constexpr size_t kMaxTextBytes = 16u * 1024u * 1024u;

    // The root element of the document held in strData. Throws XmlParseError
    // when the text is not well-formed XML or is over kMaxTextBytes.
    static XmlElement Read(std::string_view strData) {
        if (strData.size() > kMaxTextBytes) {
            throw XmlParseError("XML: the text of " + std::to_string(strData.size()) + " bytes is over the limit");
        }
        return platform::ParseXml(strData);
    }
};

}  // namespace tolvane
