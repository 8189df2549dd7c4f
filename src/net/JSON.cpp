#include "net/JSON.h"

#include "net/NetworkBuffer.h"

namespace tolvane {

using platform::JsonReader;
using platform::JsonValue;
using platform::JsonWriter;

std::string JSON::stringify(const JsonRecord& record) {
    JsonWriter writer;
    WriteObject(writer, record);
    return writer.TakeText();
}

void JSON::WriteObject(JsonWriter& writer, const JsonRecord& record) {
    writer.BeginObject();
    record.WriteMembers(writer);
    writer.EndObject();
}

namespace {

bool ParseWith(JsonReader& reader, std::string_view text, std::size_t readableAfter, JsonRecord& record,
               std::string* error) {
    if (!reader.Parse(text, readableAfter)) {
        if (error) *error = reader.ErrorMessage();
        return false;
    }
    if (!JSON::ReadObject(reader.Root(), record)) {
        if (error) *error = "the JSON text is not an object";
        return false;
    }
    return true;
}

}  // namespace

bool JSON::parse(std::string_view text, JsonRecord& record, std::string* error, std::size_t readableAfter) {
    // One reader (main thread only, like all message handling) is kept so
    // that its buffers are reused from message to message. A record may parse another text while it is being read (a
    // record held as JSON text inside a member); that inner parse gets its
    // own reader so the outer document stays valid.
    // Its buffers are made once for the longest body one frame carries, so
    // that no message of the game pays for them. A longer text (a character
    // snapshot, inflated) grows them; they stay while long texts come in a
    // row (the parts of a snapshot, a decode repeated), where making and
    // faulting in buffers many times the text's size would cost more than the
    // parse, and are trimmed back once a text the kept buffers take has been
    // read: the next small message (a ping at the latest) gives them back.
    static constexpr std::size_t kKept = static_cast<std::size_t>(NetworkBuffer::BufferLength);
    static JsonReader shared(kKept);
    static bool sharedBusy = false;
    if (sharedBusy) {
        JsonReader own;
        return ParseWith(own, text, readableAfter, record, error);
    }
    sharedBusy = true;
    struct Release {
        bool bLong;
        ~Release() {
            if (!bLong) shared.Trim();
            sharedBusy = false;
        }
    } release{text.size() > kKept};
    return ParseWith(shared, text, readableAfter, record, error);
}

bool JSON::ReadObject(const JsonValue& value, JsonRecord& record) {
    if (!value.IsObject()) return false;
    for (const platform::JsonMember& member : value.GetObject()) record.ReadMember(member.key, member.value);
    return true;
}

}  // namespace tolvane
