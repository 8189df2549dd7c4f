/*
 * Unpacks binary data packs into the CSV, INI, quest and XML managers, loads the same kinds of
 * data from loose files, and builds packs. EntryReader reads the fields and throws PackError when
 * a count or length does not fit; the pack readers catch that, log it and return false, with no
 * rollback of entries already loaded. A CSV pack keeps its stream and position between calls and
 * is read in slices, while the other three kinds go through ReadWholePack in one call.
 * DataPackWriter writes fields in the order the readers take them, so a layout change must be made
 * on both sides.
 */
#include "resources/TablePack.h"

#include <exception>
#include <stdexcept>

#include "core/AESHelper.h"
#include "core/ByteStream.h"
#include "core/CompositeFormat.h"
#include "core/CsvManager.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Helper.h"
#include "core/IniManager.h"
#include "core/NumberText.h"
#include "core/QuestManager.h"
#include "core/XMLManager.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// The value is never read; the constant exists so that the registration runs during static
// initialisation.
const bool kResetTablePack = platform::RegisterProcessReset(&CsvListPack::Reset);

// A pack whose bytes do not hold what its counts and lengths promise.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bounds-checked reads of the entry fields over an open pack stream.
class EntryReader {
public:
    // The reader holds no position of its own, only the stream reference, so a new one can be made
    // for each slice and carries on where the stream stands.
    explicit EntryReader(StreamWrapper& stream) : m_stream(stream) {}

    int32_t Rest() const { return m_stream.GetRest(); }

    int32_t Int(const char* field) {
        Need(4, field);
        return m_stream.ReadInt();
    }
    uint32_t UInt(const char* field) {
        Need(4, field);
        return m_stream.ReadUInt();
    }
    // A length field: from 0 to the bytes left.
    int32_t Length(const char* field) {
        // Rest() is asked after the four length bytes are consumed, so it counts only what follows
        // them: with 8 bytes left, a length of 8 passes and 9 throws.
        const int32_t length = Int(field);
        if (length < 0 || length > Rest())
            throw PackError(std::string(field) + " " + IntToString(length) + " does not fit the " +
                            IntToString(Rest()) + " bytes left");
        return length;
    }
    // A name string deciphered to its text; a count below 1 is no name.
    std::string Name() {
        const int32_t count = Int("name length");
        if (count < 1) return {};
        // Checked before the vector is allocated, so a damaged count cannot ask for more memory
        // than the pack has bytes.
        if (count > Rest()) throw PackError("name length " + IntToString(count) + " beyond the pack");
        std::vector<uint8_t> bytes(static_cast<size_t>(count));
        m_stream.Read(bytes, count);
        return AESHelper::AESDecrypt(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), true);
    }
    // Relies on a length that already came through Length(); there is no check here.
    void Skip(int32_t length) {
        IByteStream* stream = m_stream.GetStream();
        stream->SetPosition(stream->Position() + length);
    }
    // Reads L bytes into the reusable buffer (grown to exactly L when it is
    // smaller), deciphers and inflates them.
    std::vector<uint8_t> Data(int32_t length, std::vector<uint8_t>& buffer) {
        // The buffer never shrinks: entries of 3000 and then 500 bytes take it from 2000 to 3000
        // and leave it there. Bytes past the current length are therefore leftovers, which is why
        // the length is passed on to the decipher call separately.
        if (buffer.size() < static_cast<size_t>(length)) buffer = std::vector<uint8_t>(static_cast<size_t>(length));
        if (length > 0) m_stream.Read(buffer, length);
        const auto plain = AESHelper::AESDecrypToBytes(buffer, length, true, "datapack");
        return Helper::DecompressData(plain, datapack::kMaxEntryBytes);
    }

private:
    void Need(int32_t bytes, const char* field) {
        if (Rest() < bytes) throw PackError(std::string("pack ends inside the ") + field);
    }

    StreamWrapper& m_stream;
};

std::span<uint8_t> Writable(std::span<const uint8_t> bytes) {
    // The readers never write: the stream over the bytes is read in place.
    return {const_cast<uint8_t*>(bytes.data()), bytes.size()};
}

// Reads a whole INI, quest or XML pack: the count, then `entry` per entry.
template <class Entry>
bool ReadWholePack(std::span<const uint8_t> bytes, const char* kind, Entry entry) {
    // An entry count of 0 is a success, but no bytes at all is a failure, reported without a log
    // line.
    if (bytes.empty()) return false;
    StreamWrapper stream(Writable(bytes));
    EntryReader reader(stream);
    std::vector<uint8_t> buffer(datapack::kFirstBufferBytes);
    // Declared outside the try block so that the handler can name the entry. It is zero-based:
    // damage in the third entry logs entry = 2, and a bad count logs 0.
    int32_t index = 0;
    try {
        const int32_t count = reader.Int("entry count");
        if (count < 0) throw PackError("negative entry count " + IntToString(count));
        for (; index < count; ++index) entry(reader, buffer);
    } catch (const std::exception& e) {
        DebugCustom::LogError(std::string(kind) + ": pack read error!,entry = " + IntToString(index) + ", " + e.what());
        stream.Close();
        return false;
    }
    stream.Close();
    return true;
}

}  // namespace

// ---- CSV pack ------------------------------------------------------------

CsvListPack::CsvListPack(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)), uData(datapack::kFirstBufferBytes) {}

// Clears only the static flags; the state of existing CsvListPack objects is left as it is.
void CsvListPack::Reset() {
    s_bResParsed = false;
    s_bResLoaded = false;
}

// Returns false so that callers can log, close and leave in one statement. iLastIdx still holds
// the index of the entry being read, and the Failed state makes later ParsedCSVList calls return
// false at once.
bool CsvListPack::Fail(const std::string& what) {
    DebugCustom::LogError("csv: pack read error!,entry = " + IntToString(iLastIdx) + ", " + what);
    if (lf) lf->Close();
    lf.reset();
    m_eState = eState::Failed;
    return false;
}

bool CsvListPack::Finish() {
    s_bResParsed = true;
    // The stream reads m_bytes in place, so it has to be closed and dropped before the bytes are.
    if (lf) lf->Close();
    lf.reset();
    m_bytes = {};
    m_eState = eState::Finished;
    return true;
}

bool CsvListPack::ParsedCSVList() {
    if (m_eState == eState::Finished) return true;
    if (m_eState == eState::Failed) return false;
    if (m_bytes.empty()) {
        m_eState = eState::Failed;
        return false;
    }
    try {
        // The first call opens the stream and reads the count. Later slices find lf set and
        // continue at the next entry, so the count is not read twice.
        if (!lf) {
            lf = std::make_unique<StreamWrapper>(std::span<uint8_t>(m_bytes));
            m_nOrigCount = EntryReader(*lf).Int("entry count");
            if (m_nOrigCount < 0) return Fail("negative entry count " + IntToString(m_nOrigCount));
        }
        EntryReader reader(*lf);
        auto& registry = CsvManager::GetInstance();
        int32_t readNow = 0;
        while (iLastIdx < m_nOrigCount) {
            const uint32_t id = reader.UInt("table id");
            const std::string name = reader.Name();
            CsvExWrapper* table = registry.GetOrCreateGetCsv(id);
            // The length is read even when no table was made, because the skip below needs it to
            // reach the next entry.
            const int32_t length = reader.Length("data length");
            if (table) {
                const auto text = reader.Data(length, uData);
                // A table whose content is bad logs its own error and keeps
                // the rows read before it; the other tables still load.
                table->Load(text, TextEncoding::UTF8, name);
            } else {
                reader.Skip(length);
                // The log prefers the name registered for the id and falls back to the one
                // deciphered from the pack.
                const std::string* registered = registry.GetTableNameByType(id);
                DebugCustom::Log("csv: is null ," + (registered ? *registered : name));
            }
            // Advanced only after the entry is done, so that a throw above leaves the index on the
            // failing entry.
            ++iLastIdx;
            // A pack of 400 entries takes three calls of 188, 188 and 24. The second condition
            // lets a pack of exactly 188 finish in its first call instead of needing an empty
            // second one.
            if (++readNow == LoopCount && iLastIdx < m_nOrigCount) return false;
        }
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return Finish();
}

bool CsvListPack::ParsedCSVListLocalRaw(const std::string& strFolder) {
    if (m_eState == eState::Finished) return true;
    auto& registry = CsvManager::GetInstance();
    const auto* names = registry.GetTablesName();
    // Without a name map the count is 0 and the call finishes successfully with nothing loaded.
    m_nOrigCount = names ? names->Count() : 0;
    int32_t position = 0;
    int32_t readNow = 0;
    if (names) {
        for (const auto& entry : *names) {
            // The walk restarts at the front of the map on each call and passes over what earlier
            // slices did: with iLastIdx at 188, positions 0 to 187 are skipped. This holds only
            // while the map keeps its order and content between slices.
            if (position++ < iLastIdx) continue;
            if (CsvExWrapper* table = registry.GetOrCreateGetCsv(entry.Key))
                table->Load(strFolder + "/" + entry.Value + ".csv", TextEncoding::Default);
            // Ids without a table are counted too, since iLastIdx is a position in the map and not
            // a number of loaded tables.
            ++iLastIdx;
            if (++readNow == LoopCount && iLastIdx < m_nOrigCount) return false;
        }
    }
    return Finish();
}

// ---- INI, quest and XML packs --------------------------------------------

bool IniPack::Read(std::span<const uint8_t> bytes) {
    auto& inis = IniManager::GetInstance();
    return ReadWholePack(bytes, "ini", [&](EntryReader& reader, std::vector<uint8_t>& buffer) {
        const uint32_t id = reader.UInt("INI id");
        IniWrapper* ini = inis.GetOrCreateGetIni(id);
        const int32_t length = reader.Length("data length");
        if (!ini) {
            reader.Skip(length);
            DebugCustom::Log("failed to load Ini ID:" + UIntToString(id));
            // Leaves only this entry's callback; ReadWholePack goes on with the next entry.
            return;
        }
        ini->Load(reader.Data(length, buffer), TextEncoding::UTF8);
    });
}

bool QuestPack::Read(std::span<const uint8_t> bytes) {
    // Tested here as well as in ReadWholePack, so that empty input returns before the main quest
    // store is requested.
    if (bytes.empty()) return false;
    auto& quests = QuestManager::GetInstance();
    quests.GetOrCreateGetQuest(kMainQuestId);
    return ReadWholePack(bytes, "quest", [&](EntryReader& reader, std::vector<uint8_t>& buffer) {
        const uint32_t id = reader.UInt("quest id");
        QuestWrapper* quest = quests.GetOrCreateGetQuest(id);
        const int32_t length = reader.Length("data length");
        if (!quest) {
            reader.Skip(length);
            return;
        }
        quest->Load(reader.Data(length, buffer), static_cast<int32_t>(id), TextEncoding::UTF8);
    });
}

bool XmlPack::Read(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return false;
    XMLWrapper* store = XMLManager::GetInstance().GetOrCreateGetXML({});
    // A missing store counts as success: the pack is not even opened, and damage in it goes
    // unreported.
    if (!store) return true;
    return ReadWholePack(bytes, "xml", [&](EntryReader& reader, std::vector<uint8_t>& buffer) {
        const std::string name = reader.Name();
        const int32_t length = reader.Length("data length");
        store->Load(reader.Data(length, buffer), name, TextEncoding::UTF8);
    });
}

bool IniPack::ReadLocalRaw(const std::string& strFolder) {
    auto& inis = IniManager::GetInstance();
    if (const auto* names = inis.GetIniNames()) {
        for (const auto& entry : *names) {
            IniWrapper* ini = inis.GetOrCreateGetIni(entry.Key);
            if (!ini) continue;
            // The match is case-sensitive and finds the text anywhere in the name: "useitem" loads
            // "useitem.pak", while "Item" loads "Item.ini".
            if (entry.Value.find("item") != std::string::npos)
                ini->Load(strFolder + "/" + entry.Value + ".pak", TextEncoding::Default);
            else ini->Load(strFolder + "/" + entry.Value + ".ini", TextEncoding::UTF8);
        }
    }
    return true;
}

bool QuestPack::ReadLocalRaw(const std::string& strFolder) {
    auto& quests = QuestManager::GetInstance();
    if (const auto* names = quests.GetQuestNames()) {
        for (const auto& entry : *names)
            if (QuestWrapper* quest = quests.GetOrCreateGetQuest(entry.Key))
                quest->Load(strFolder + "/" + entry.Value + ".quest", static_cast<int32_t>(entry.Key),
                            TextEncoding::UTF8);
    }
    return true;
}

bool XmlPack::ReadLocalRaw(const std::string& strFolder) {
    auto& xml = XMLManager::GetInstance();
    XMLWrapper* store = xml.GetOrCreateGetXML({});
    if (!store) return true;
    for (const auto& entry : xml.GetXMLNames())
        store->Load(strFolder + "/config/" + entry.Value, entry.Key, TextEncoding::UTF8);
    return true;
}

bool XmlPack::LoadResourceWhenEnterScene(const std::string& strFolder, uint32_t uMapID, uint32_t uMapLevel) {
    auto& xml = XMLManager::GetInstance();
    XMLWrapper* store = xml.GetOrCreateGetXML({});
    // Returns false before any path is built unless raw mode is on, a store exists and the name
    // map has no entry of its own for that key.
    if (!GlobleConfig::IsLoadRawResource() || !store || xml.GetXMLNames().ContainsKey({})) return false;
    // Map 12 at level 0 gives "/World/Scene-12/Scene-12/Scene-12.monstercfg.xml"; at level 3 the
    // file name becomes "Scene-12.M3.monstercfg.xml".
    const std::string relative =
        uMapLevel == 0
            ? FormatComposite("/World/Scene-{0}/Scene-{1}/Scene-{2}.monstercfg.xml", {uMapID, uMapID, uMapID})
            : FormatComposite("/World/Scene-{0}/Scene-{1}/Scene-{2}.M{3}.monstercfg.xml",
                              {uMapID, uMapID, uMapID, uMapLevel});
    store->Load(strFolder + "/config" + relative, {}, TextEncoding::UTF8);
    return true;
}

// ---- Writer --------------------------------------------------------------

StreamWrapper& DataPackWriter::Body() {
    // Created by the first entry added, so Build has to allow for a null body.
    if (!m_body) m_body = std::make_unique<StreamWrapper>(std::make_unique<MemoryStream>());
    return *m_body;
}

std::vector<uint8_t> DataPackWriter::SealData(std::string_view strText) {
    const auto* text = reinterpret_cast<const uint8_t*>(strText.data());
    // Compression comes first because ciphertext hardly compresses; EntryReader::Data undoes the
    // two steps in reverse.
    return AESHelper::AESEncryptBytes(Helper::CompressData({text, strText.size()}), true);
}

void DataPackWriter::AddRawCsv(uint32_t uTableId, std::string_view strName, std::span<const uint8_t> data) {
    auto& body = Body();
    body.WriteUInt(uTableId);
    // The name is enciphered here even though the data is written as given, because the reader
    // deciphers every name.
    body.WriteString(AESHelper::AESEncrypt(strName, true));
    body.WriteInt(static_cast<int32_t>(data.size()));
    body.Write(data);
    ++m_nCount;
}

void DataPackWriter::AddCsv(uint32_t uTableId, std::string_view strName, std::string_view strText) {
    AddRawCsv(uTableId, strName, SealData(strText));
}

void DataPackWriter::AddIni(uint32_t uIniId, std::string_view strText) {
    auto& body = Body();
    const auto data = SealData(strText);
    body.WriteUInt(uIniId);
    body.WriteInt(static_cast<int32_t>(data.size()));
    body.Write(data);
    ++m_nCount;
}

// Quest and INI entries share one layout of id, length and data.
void DataPackWriter::AddQuest(uint32_t uQuestId, std::string_view strText) { AddIni(uQuestId, strText); }

void DataPackWriter::AddXml(std::string_view strName, std::string_view strText) {
    auto& body = Body();
    const auto data = SealData(strText);
    body.WriteString(AESHelper::AESEncrypt(strName, true));
    body.WriteInt(static_cast<int32_t>(data.size()));
    body.Write(data);
    ++m_nCount;
}

std::vector<uint8_t> DataPackWriter::Build() const {
    StreamWrapper pack(std::make_unique<MemoryStream>());
    // The count leads the pack but is known only after the last entry, hence the separate body
    // stream. With no entries the pack is just these four bytes, which ParsedCSVList accepts as
    // finished.
    pack.WriteInt(m_nCount);
    if (m_body) {
        // The cast is valid because Body() is the one place that creates the stream, always over a
        // MemoryStream. The body is only read, so entries may be added afterwards and Build called
        // again.
        const auto& body = static_cast<const MemoryStream&>(*m_body->GetStream());
        pack.Write(body.Data());
    }
    return static_cast<const MemoryStream&>(*pack.GetStream()).ToArray();
}

}  // namespace tolvane
