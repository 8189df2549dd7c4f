#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "messages/WireRecord.h"
#include "net/JSON.h"

// Decoding and writing one record in the record tests.
namespace tolvane::test {

template <class R>
R Decoded(std::string_view text) {
    R record;
    DecodeError error;
    EXPECT_TRUE(record.InitJson(text, &error)) << text << ": " << error.Text();
    return record;
}

// The error of a text that must not decode.
template <class R>
DecodeError Refused(std::string_view text) {
    R record;
    DecodeError error;
    EXPECT_FALSE(record.InitJson(text, &error)) << text;
    return error;
}

template <class R>
std::string Written(R record) {
    return record.ToJson();
}

// Decodes a text and writes the record again.
template <class R>
std::string RoundTrip(std::string_view text) {
    return Written(Decoded<R>(text));
}

}  // namespace tolvane::test
