#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/TextReader.h"

namespace tolvane {

// Base of the object that receives the XML files: each file arrives as its
// name and its whole text through AddFile.
class XMLWrapper {
public:
    XMLWrapper() = default;
    virtual ~XMLWrapper() = default;
    XMLWrapper(const XMLWrapper&) = delete;
    XMLWrapper& operator=(const XMLWrapper&) = delete;

    virtual void Save() {}
    virtual void Clear() {}
    // Decodes the bytes with the encoding (a byte-order mark wins) and hands
    // the text to AddFile. Errors of AddFile reach the caller.
    virtual void Load(std::span<const uint8_t> uData, const std::string& strName, TextEncoding encoding);
    // A missing file is skipped silently; any error of reading the file or of
    // AddFile is logged and goes no further.
    virtual void Load(const std::string& strPath, const std::string& strName, TextEncoding encoding);
    virtual void AddFile(const std::string& strName, const std::string& strInfo) {
        (void)strName;
        (void)strInfo;
    }
};

}  // namespace tolvane
