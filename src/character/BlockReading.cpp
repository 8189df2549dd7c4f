/*
 * Turns plain stream reads into reads that either deliver a whole value or fail. A scalar is read
 * into a local, Arrived compares the byte count, and only then is the caller's variable assigned,
 * so a failure leaves it untouched. Failures end in Fail, which keeps m_ok false for good; a
 * caller can therefore issue a run of reads and test Ok() once.
 */
#include "character/BlockReading.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

// The result is a constant false, so a caller can report and return in one statement. Later
// failures stay silent, leaving the first cause as the one logged line.
bool BlockReader::Fail(const std::string& why) {
    if (m_ok) DebugCustom::LogError(std::string(m_block) + ": " + why);
    m_ok = false;
    return false;
}

bool BlockReader::Arrived(int32_t got, int32_t want, const char* what) {
    if (!m_ok) return false;
    if (got == want) return true;
    return Fail(std::string("the data ends inside ") + what);
}

bool BlockReader::Bool(bool& value) {
    // Tested before the stream call: the read is an argument of Arrived and would move the stream
    // before Arrived could test m_ok itself.
    if (!m_ok) return false;
    bool v = false;
    if (!Arrived(m_stream.ReadBool(v), StreamWrapper::s_BoolSize, "a flag")) return false;
    value = v;
    return true;
}

bool BlockReader::UShort(uint16_t& value) {
    if (!m_ok) return false;
    uint16_t v = 0;
    if (!Arrived(m_stream.ReadUShort(v), StreamWrapper::s_ShortSize, "a number")) return false;
    value = v;
    return true;
}

bool BlockReader::Int(int32_t& value) {
    if (!m_ok) return false;
    int32_t v = 0;
    if (!Arrived(m_stream.ReadInt(v), StreamWrapper::s_IntSize, "a number")) return false;
    value = v;
    return true;
}

bool BlockReader::Long(int64_t& value) {
    if (!m_ok) return false;
    int64_t v = 0;
    if (!Arrived(m_stream.ReadLong(v), StreamWrapper::s_LongSize, "a number")) return false;
    value = v;
    return true;
}

bool BlockReader::Float(float& value) {
    if (!m_ok) return false;
    float v = 0.0f;
    if (!Arrived(m_stream.ReadFloat(v), StreamWrapper::s_FloatSize, "a number")) return false;
    value = v;
    return true;
}

bool BlockReader::Vector3(float& x, float& y, float& z) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Float tests m_ok itself. The locals keep the vector whole: if the data ends inside the third
    // number, x, y and z all stay unchanged.
    if (!Float(a) || !Float(b) || !Float(c)) return false;
    x = a;
    y = b;
    z = c;
    return true;
}

bool BlockReader::Text(std::optional<std::string>& value) {
    if (!m_ok) return false;
    if (m_stream.GetRest() < StreamWrapper::s_IntSize) return Fail("the data ends inside a text");
    std::optional<std::string> v;
    if (!m_stream.ReadString(v)) return Fail("a text is longer than the data left");
    value = std::move(v);
    return true;
}

bool BlockReader::Bytes(int32_t length, std::vector<uint8_t>& value) {
    if (!m_ok) return false;
    // Must precede the allocation, as a negative length cast to size_t would become enormous.
    if (length < 0 || length > m_stream.GetRest()) {
        return Fail("a length of " + IntToString(length) + " does not fit the " + IntToString(m_stream.GetRest()) +
                    " bytes left");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (length > 0 && m_stream.Read(bytes, length) != length) return Fail("the data ends inside a byte block");
    value = std::move(bytes);
    return true;
}

bool BlockReader::Count(int32_t elementBytes, int32_t& count) {
    if (!m_ok) return false;
    int32_t value = 0;
    if (!Int(value)) return false;
    // Measured after Int has consumed the count itself. With 40 bytes left and elements of 12, a
    // count of 3 passes (36) and 4 is refused (48).
    const int64_t rest = m_stream.GetRest();
    // The product is formed in 64 bits: 600000000 elements of 8 bytes make 4800000000, too much
    // for int32_t. A size of 0 is raised to 1, or it would let through a count of any size.
    const int64_t each = elementBytes < 1 ? 1 : elementBytes;
    if (value < 0 || static_cast<int64_t>(value) * each > rest) {
        return Fail("a count of " + IntToString(value) + " does not fit the " + IntToString(rest) + " bytes left");
    }
    count = value;
    return true;
}

}  // namespace tolvane
