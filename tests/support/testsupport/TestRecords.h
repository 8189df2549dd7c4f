/*
 * Gives tests JSON records to write and read back: a flat one, one that nests records, and a
 * request with a typed number. The two text helpers carry the shared rule that an unset optional
 * goes out as null and comes back unset. Reading goes key by key through ReadMember, where a key
 * without a branch is ignored.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/JSON.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgJason.h"

namespace tolvane::test {

// Small wire records in the shape the catalogue uses: text properties keyed
// by order number and two capitals, unset ones written as null.

inline void WriteText(platform::JsonWriter& w, std::string_view key, const std::optional<std::string>& value) {
    w.Key(key);
    if (value) {
        w.String(*value);
    } else {
        w.Null();
    }
}

// A value that is not text, null included, reads as unset instead of failing the record.
inline std::optional<std::string> ReadText(const platform::JsonValue& value) {
    std::string_view s;
    if (value.GetString(s)) return std::string(s);
    return std::nullopt;
}

// The hero-point record: "1OD" id, "2HP" hit points.
struct HeroHp : JsonRecord {
    std::optional<std::string> strJ1;
    std::optional<std::string> strJ2;

    void WriteMembers(platform::JsonWriter& w) const override {
        WriteText(w, "1OD", strJ1);
        WriteText(w, "2HP", strJ2);
    }
    void ReadMember(std::string_view key, const platform::JsonValue& value) override {
        if (key == "1OD") strJ1 = ReadText(value);
        if (key == "2HP") strJ2 = ReadText(value);
    }
};

// A record nesting another record and an array of records.
struct HeroGroup : JsonRecord {
    std::optional<std::string> strJ1;
    std::optional<HeroHp> sLeader;
    std::optional<std::vector<HeroHp>> vHero;

    void WriteMembers(platform::JsonWriter& w) const override {
        WriteText(w, "1NM", strJ1);
        w.Key("2LD");
        if (sLeader) {
            JSON::WriteObject(w, *sLeader);
        } else {
            w.Null();
        }
        w.Key("3VH");
        if (vHero) {
            w.BeginArray();
            for (const HeroHp& h : *vHero) JSON::WriteObject(w, h);
            w.EndArray();
        } else {
            w.Null();
        }
    }
    void ReadMember(std::string_view key, const platform::JsonValue& value) override {
        if (key == "1NM") {
            strJ1 = ReadText(value);
        } else if (key == "2LD") {
            HeroHp leader;
            // The leader is assigned only after it has read successfully, so a value that does not
            // read leaves sLeader as it was.
            if (JSON::ReadObject(value, leader)) sLeader = leader;
        } else if (key == "3VH" && value.IsArray()) {
            // Setting the vector before the loop keeps an empty array apart from null: [] gives a
            // set, empty list. Elements that do not read are skipped, so the list can be shorter
            // than the array.
            vHero.emplace();
            for (const platform::JsonValue e : value.GetArray()) {
                HeroHp h;
                if (JSON::ReadObject(e, h)) vHero->push_back(h);
            }
        }
    }
};

// A JSON request: code 326, one int64 typed field sent as "1HD".
class ReqHeroLock : public MsgJason {
public:
    int64_t lHeroOnlyID = 0;
    std::optional<std::string> strJ1;

    using MsgJason::Init;
    void Init(int32_t length) override { InitMsgHeader(326, length); }
    // WriteMembers sends strJ1 and not the number, so a changed lHeroOnlyID reaches the body only
    // after this has run; InitJson goes the opposite way after the members are read.
    void WriteJson() override { strJ1 = JasonMsgProcess::WriteJasonParse(lHeroOnlyID); }
    void InitJson() override { JasonMsgProcess::ReadJasonParse(strJ1, lHeroOnlyID); }
    void WriteMembers(platform::JsonWriter& w) const override { WriteText(w, "1HD", strJ1); }
    void ReadMember(std::string_view key, const platform::JsonValue& value) override {
        if (key == "1HD") strJ1 = ReadText(value);
    }
};

}  // namespace tolvane::test
