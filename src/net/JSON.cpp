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
    // that no message of the game pays for them; a longer text (a character
    // snapshot, inflated) grows them for its own parse only, and they are
    // trimmed back once it has been read.
    static JsonReader shared(static_cast<std::size_t>(NetworkBuffer::BufferLength));
    static bool sharedBusy = false;
    if (sharedBusy) {
        JsonReader own;
        return ParseWith(own, text, readableAfter, record, error);
    }
    sharedBusy = true;
    struct Release {
        ~Release() {
            shared.Trim();
            sharedBusy = false;
        }
    } release;
    return ParseWith(shared, text, readableAfter, record, error);
}

bool JSON::ReadObject(const JsonValue& value, JsonRecord& record) {
    if (!value.IsObject()) return false;
    for (const platform::JsonMember& member : value.GetObject()) record.ReadMember(member.key, member.value);
    return true;
}

}  // namespace tolvane
