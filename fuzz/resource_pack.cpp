// The downloaded INI, quest and XML packs: counts, lengths and names, the
// deciphering and inflating of each entry; the XML pack's files then go
// through every settings loader as at the end of start-up.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ProcessState.h"
#include "resources/TablePack.h"
#include "settings/AllXmlDefines.h"
#include "settings/GameXMLMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    const std::span<const uint8_t> bytes(data, size);
    IniPack::Read(bytes);
    QuestPack::Read(bytes);
    AllXmlDefines::RegisteAllTables();
    if (XmlPack::Read(bytes)) GameXMLMgr::Instance().InitAllXml();
    return 0;
}
