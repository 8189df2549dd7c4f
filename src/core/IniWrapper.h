#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/TextReader.h"

namespace tolvane {

// Base of an object that parses one INI file in ParseIni.
class IniWrapper {
public:
    IniWrapper() = default;
    virtual ~IniWrapper() = default;
    IniWrapper(const IniWrapper&) = delete;
    IniWrapper& operator=(const IniWrapper&) = delete;

    virtual void Save() {}
    virtual void Clear() {}
    // Errors of ParseIni reach the caller.
    virtual void Load(std::span<const uint8_t> uData, TextEncoding encoding);
    // Any error of opening, reading or parsing the file is logged and goes no
    // further.
    virtual void Load(const std::string& strPath, TextEncoding encoding);
    virtual void ParseIni(TextReader& reader, TextEncoding encoding) {
        (void)reader;
        (void)encoding;
    }
};

}  // namespace tolvane
