/*
 * Parses the XML version file index into one process-wide map from version number to file names,
 * and passes the server list to local storage unparsed. Both resources handle fetched bytes alike:
 * turned to text, processed, then handed to SetByte. The map belongs to no single LauncherVerList
 * object, so repeated reads add to it until ClearList or the process reset empties it.
 */
#include "resources/LauncherVerList.h"

#include "core/DebugCustom.h"
#include "core/Memory.h"
#include "core/NumberText.h"
#include "core/XML.h"
#include "platform/ProcessState.h"
#include "resources/LocalFiles.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

// Built on the first call, so it is ready even for code that runs during static initialization.
LauncherVerList::FileMap& Map() {
    static LauncherVerList::FileMap map;
    return map;
}

void ResetStatics() {
    Map().Clear();
    LauncherVerList::m_nMinVer = 0;
    LauncherVerList::m_nMaxVer = 0;
}

// Exists for its initializer, which registers the reset at program start.
const bool kResetLauncherVerList = platform::RegisterProcessReset(&ResetStatics);

}  // namespace

bool LauncherVerList::ReadVerList(std::string_view strText) {
    XmlDocument document;
    try {
        document = XML::Read(strText);
    } catch (const XmlParseError& e) {
        DebugCustom::LogError(std::string("version file index is not XML: ") + e.what());
        return false;
    }
    const XmlElement root = document.Root();
    for (const XmlElement& index : root.Children()) {
        if (index.Tag() != "VersionIndex") continue;
        const std::optional<std::string_view> number = index.Attribute("Number");
        int32_t version = 0;
        if (!number || !TryParseInt32(*number, version)) {
            DebugCustom::LogError("version file index: Number is not an integer: " +
                                  std::string(number.value_or("(missing)")));
            return false;
        }
        size_t files = 0;
        // Uses the same tag test as the loop below, so the room matches the names added. An index
        // without files creates no map entry.
        for (const XmlElement& file : index.Children()) files += file.Tag() == "File" ? 1 : 0;
        if (files == 0) continue;
        // A repeated number extends the same list: Number 3 with two files, then again with one,
        // gives three names.
        std::vector<std::string>* list = Map().Find(version);
        if (!list) {
            Map().Add(version, {});
            list = Map().Find(version);
        }
        Memory::MakeRoom(*list, files);
        for (const XmlElement& file : index.Children()) {
            if (file.Tag() != "File") continue;
            // A File without a Name still adds an entry, an empty string.
            list->emplace_back(file.Attribute("Name").value_or(std::string_view()));
        }
    }
    return true;
}

void LauncherVerList::InsertData(int32_t nVersion, const std::string& strName) {
    if (auto* list = Map().Find(nVersion)) {
        list->push_back(strName);
        return;
    }
    Map().Add(nVersion, {strName});
}

void LauncherVerList::ClearList() { Map().Clear(); }

// The pointer leads into the shared map, so do not hold it across ClearList.
const std::vector<std::string>* LauncherVerList::GetFileList(int32_t nVersion) { return Map().Find(nVersion); }

const LauncherVerList::FileMap& LauncherVerList::Files() { return Map(); }

void LauncherVerList::SetCheckVersion(int32_t nMinVer, int32_t nMaxVer) {
    m_nMinVer = nMinVer;
    m_nMaxVer = nMaxVer;
}

// SetByte comes last because the move gives the bytes away.
void LauncherVerList::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    ReadVerList(restext::TextOf(bytes));
    SetByte(std::move(bytes));
}

void LauncherServerList::ReadServerList(std::string_view strText) {
    std::string error;
    if (!localfiles::WriteText(kFileName, strText, &error)) DebugCustom::LogError(error);
}

void LauncherServerList::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    ReadServerList(restext::TextOf(bytes));
    SetByte(std::move(bytes));
}

}  // namespace tolvane
