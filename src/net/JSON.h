#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace tolvane {

// What a message or record that travels as one JSON object gives the JSON
// text functions: its wire properties, nothing else.
//
// WriteMembers writes each wire property as a member, Key then value, in wire
// order (base record first); an unset text, array or record property is
// written as null. A nested record is written with JSON::WriteObject.
//
// ReadMember is called once per member of the received object, in the
// order of the text, duplicates included. The record matches the key to a
// wire property and keeps the value; an unknown key is ignored. A member
// value that is a record is read with JSON::ReadObject.
class JsonRecord {
public:
    virtual void WriteMembers(platform::JsonWriter& writer) const = 0;
    virtual void ReadMember(std::string_view key, const platform::JsonValue& value) = 0;
    // Reads one whole received text (JSON::parse): false, with the reason in
    // `error` when given, when the text does not parse or is not an object.
    // By default the text is parsed into a document whose members go to
    // ReadMember one by one; a record that reads texts itself overrides it.
    virtual bool ReadJsonText(std::string_view text, std::size_t readableAfter, std::string* error);

protected:
    ~JsonRecord() = default;
};

// The JSON text of messages and records. Texts go out with the standard JSON
// escapes (a quote or backslash in a text cannot end its string early), as
// compact text with non-ASCII characters as raw UTF-8.
class JSON {
public:
    static std::string stringify(const JsonRecord& record);
    // A record as a value at the writer's position (a nested record).
    static void WriteObject(platform::JsonWriter& writer, const JsonRecord& record);

    // Reads one JSON object into the record. False, with the reason in
    // `error` when given, when the text does not parse or is not an object;
    // the record is then untouched. `readableAfter`: the bytes past the
    // text's end that may be read (platform::JsonReader::Parse); a text kept
    // with that room is not copied before it is parsed.
    static bool parse(std::string_view text, JsonRecord& record, std::string* error = nullptr,
                      std::size_t readableAfter = 0);
    // A new T read from the text, or null as above.
    template <class T>
    static std::unique_ptr<T> parse(std::string_view text, std::string* error = nullptr,
                                    std::size_t readableAfter = 0) {
        static_assert(std::is_base_of_v<JsonRecord, T>);
        auto record = std::make_unique<T>();
        if (!parse(text, *record, error, readableAfter)) return nullptr;
        return record;
    }
    // Hands every member of an object value to the record; false (nothing
    // read) when the value is not an object, null included.
    static bool ReadObject(const platform::JsonValue& value, JsonRecord& record);
};

}  // namespace tolvane
