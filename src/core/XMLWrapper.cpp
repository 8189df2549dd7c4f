/*
 * Decodes a table from memory or from a file to UTF-8 and passes the text with its name to
 * AddFile.
 */
#include "core/XMLWrapper.h"

#include <exception>
#include <filesystem>

#include "core/DebugCustom.h"

namespace tolvane {

void XMLWrapper::Load(std::span<const uint8_t> uData, const std::string& strName, TextEncoding encoding) {
    AddFile(strName, TextReader::Decode(uData, encoding));
}

void XMLWrapper::Load(const std::string& strPath, const std::string& strName, TextEncoding encoding) {
    // Covers AddFile too, so its standard exceptions are logged here, while the in-memory overload
    // lets them reach the caller.
    try {
        std::error_code ec;
        // A missing file is skipped without a log entry.
        if (!std::filesystem::exists(strPath, ec)) return;
        TextReader reader = TextReader::FromFile(strPath, encoding);
        AddFile(strName, reader.ReadToEnd());
    } catch (const std::exception& e) {
        DebugCustom::LogError(e.what());
    }
}

}  // namespace tolvane
