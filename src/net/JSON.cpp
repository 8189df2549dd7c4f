#include "net/JSON.h"

#include "net/NetworkBuffer.h"
#include "platform/ProcessState.h"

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

// One reader (main thread only, like all message handling) is kept so that
// its buffers are reused from message to message. Its buffers are made once
// for the longest body one frame carries, so that no message of the game pays
// for them. A longer text (a character snapshot, inflated) grows them, and
// they stay grown, sized for the longest text seen: made anew for each
// snapshot, buffers many times the text's size would be faulted in page by
// page, which cost a third of a large snapshot's decode. They go back to the
// frame's size on the process reset.
constexpr std::size_t kKept = static_cast<std::size_t>(NetworkBuffer::BufferLength);

struct SharedReader {
    JsonReader reader{kKept};
    bool busy = false;
};

SharedReader* g_shared = nullptr;  // once made

SharedReader& Shared() {
    static SharedReader shared;
    g_shared = &shared;
    return shared;
}

void TrimShared() {
    if (g_shared && !g_shared->busy) g_shared->reader.Trim();
}

const bool kResetJSON = platform::RegisterProcessReset(&TrimShared);

}  // namespace

bool JSON::parse(std::string_view text, JsonRecord& record, std::string* error, std::size_t readableAfter) {
    return record.ReadJsonText(text, readableAfter, error);
}

bool JsonRecord::ReadJsonText(std::string_view text, std::size_t readableAfter, std::string* error) {
    JsonRecord& record = *this;
    // A record may parse another text while it is being read (a record held
    // as JSON text inside a member); that inner parse gets its own reader so
    // the outer document stays valid.
    SharedReader& shared = Shared();
    if (shared.busy) {
        JsonReader own;
        return ParseWith(own, text, readableAfter, record, error);
    }
    shared.busy = true;
    struct Release {
        SharedReader& shared;
        ~Release() { shared.busy = false; }
    } release{shared};
    return ParseWith(shared.reader, text, readableAfter, record, error);
}

bool JSON::ReadObject(const JsonValue& value, JsonRecord& record) {
    if (!value.IsObject()) return false;
    for (const platform::JsonMember& member : value.GetObject()) record.ReadMember(member.key, member.value);
    return true;
}

}  // namespace tolvane
