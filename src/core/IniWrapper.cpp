/*
 * Wraps bytes or a file in a TextReader and passes it to the virtual ParseIni, which does the
 * parsing.
 */
#include "core/IniWrapper.h"

#include <exception>

#include "core/DebugCustom.h"

namespace tolvane {

void IniWrapper::Load(std::span<const uint8_t> uData, TextEncoding encoding) {
    TextReader reader = TextReader::FromBytes(uData, encoding);
    ParseIni(reader, encoding);
}

void IniWrapper::Load(const std::string& strPath, TextEncoding encoding) {
    try {
        TextReader reader = TextReader::FromFile(strPath, encoding);
        ParseIni(reader, encoding);
    } catch (const std::exception& e) {
        // Clear is not called here, so whatever ParseIni stored before throwing stays.
        DebugCustom::LogError(e.what());
    }
}

}  // namespace tolvane
