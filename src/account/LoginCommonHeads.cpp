// The common request hub's operations that the login road needs, kept here
// until the hub itself grows them.
#include <vector>

#include "character/CClientData.h"
#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/Compression.h"
#include "tables/CStringTable.h"
#include "ui/MessageBoxLogic.h"

namespace tolvane {

// The output is cleared first, so each failure returns false with an empty string. outLength
// carries the buffer's capacity in and the unpacked size out; data that needs more than kMaxLength
// bytes fails. Assigning by length keeps zero bytes inside the text.
bool LogicCommonNet::GetServerUnCompress(std::span<const uint8_t> bytes, std::string& strText) {
    strText.clear();
    if (bytes.empty()) return false;
    std::vector<uint8_t> out(static_cast<size_t>(CClientData::kMaxLength));
    uint64_t outLength = out.size();
    if (platform::UncompressBlock(out.data(), &outLength, bytes.data(), bytes.size()) != 0) {
        DebugCustom::LogError("GetServerUnCompress: the data does not decompress within " +
                              IntToString(CClientData::kMaxLength) + " bytes");
        return false;
    }
    strText.assign(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(outLength));
    return true;
}

// A positive nClearTime goes on a line of its own as a plain number, so "text" with 90 shows
// "text" above "90"; zero or less adds nothing.
void LogicCommonNet::NotLoginTips(const std::string& strErrText, int64_t nClearTime) {
    const CStringTable* table = CStringTable::Instance();
    const std::string title = table ? table->GetString(eEnumType_WarmAlarm) : std::string();
    std::string text = strErrText;
    if (nClearTime > 0) text += "\n" + IntToString(nClearTime);
    MessageBoxLogic::Instance().Show(title, text);
}

}  // namespace tolvane
