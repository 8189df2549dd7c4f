/*
 * Fills the extension block store from one of two sources. LoadResourceWhenDownloaded walks the
 * downloaded package with PackReader, deciphers each name and block and decompresses the block,
 * while ReadSetResourceLocalRaw reads plain files from a folder. In the second mode the created
 * object marks that the folder was read, and LoadResourceWhenDownloaded then only reports whether
 * it is there.
 */
#include "resources/UtilitesExtendResource.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

#include "core/AESHelper.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "core/NumberText.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "resources/ResText.h"
#include "resources/UtilitesExtendData.h"

namespace tolvane {

namespace {

// Little-endian, bounds-checked: a length beyond the bytes left ends the read.
class PackReader {
public:
    explicit PackReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    bool Int(int32_t& value) {
        // The position never passes the end, so this unsigned subtraction cannot wrap.
        if (m_bytes.size() - m_at < 4) return false;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(m_bytes[m_at + i]) << (8 * i);
        m_at += 4;
        value = static_cast<int32_t>(v);
        return true;
    }
    bool Block(std::span<const uint8_t>& out) {
        int32_t n = 0;
        // The sign is tested before the cast, since -1 would turn into a huge size. With 10 bytes
        // left after the length, 10 is accepted and 11 ends the read.
        if (!Int(n) || n < 0 || static_cast<size_t>(n) > m_bytes.size() - m_at) return false;
        out = m_bytes.subspan(m_at, static_cast<size_t>(n));
        m_at += static_cast<size_t>(n);
        return true;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

}  // namespace

bool UtilitesExtendResource::LoadResourceWhenDownloaded() {
    if (IsLoadLocalRes()) return m_ObjectNoPack != nullptr;
    if (m_byte.empty()) return false;
    PackReader in(m_byte);
    int32_t count = 0;
    // A count of zero is a valid empty package and returns true.
    bool ok = in.Int(count) && count >= 0;
    auto& data = UtilitesExtendData::GetInstance();
    for (int32_t i = 0; ok && i < count; ++i) {
        std::span<const uint8_t> name;
        std::span<const uint8_t> block;
        if (!in.Block(name) || !in.Block(block)) {
            DebugCustom::LogError(GetFullUrl() + " extension package cut short at entry " + IntToString(i));
            ok = false;
            break;
        }
        // Deciphering and decompression report bad data by exception. Catching it per entry puts
        // the index in the log and ends the loop through ok.
        try {
            const std::string entry =
                AESHelper::AESDecrypt(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()), true);
            data.AddBytes(entry, Helper::DecompressData(AESHelper::AESDecryptBytes(block, true)));
        } catch (const std::exception& e) {
            DebugCustom::LogError(GetFullUrl() + " extension package entry " + IntToString(i) + ": " + e.what());
            ok = false;
        }
    }
    // Runs after the loop because the spans from PackReader point into the kept bytes.
    UnloadParesedResource();
    return ok;
}

void UtilitesExtendResource::ReadSetResourceLocalRaw() {
    const auto folder = platform::GetPersistentDataPath() / "Config" / "utilitesextends";
    std::error_code ec;
    auto& data = UtilitesExtendData::GetInstance();
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the object below is still created.
    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = file.path().filename().string();
        if (name.find(".meta") != std::string::npos || !name.ends_with(".bytes") || !file.is_regular_file(ec)) continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        // Stored as read, with no deciphering or decompression. The name is lower-cased because
        // Verify asks for blocks in lower case.
        data.AddBytes(restext::ToLower(name), std::vector<uint8_t>(text.begin(), text.end()));
    }
    // The folder stands for the package: its read counts as the arrival.
    m_ObjectNoPack = platform::GameObject::Create("utilitesextends");
}

}  // namespace tolvane
