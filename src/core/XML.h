#pragma once

#include <string_view>

#include "platform/XmlReader.h"

namespace tolvane {

using platform::XmlElement;
using platform::XmlParseError;

// The XML reader the settings loaders use.
class XML {
public:
    XML() = delete;

    // The root element of the document held in strData. Throws XmlParseError
    // when the text is not well-formed XML.
    static XmlElement Read(std::string_view strData) { return platform::ParseXml(strData); }
};

}  // namespace tolvane
