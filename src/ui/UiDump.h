#pragma once

#include <string>

#include "platform/GameObject.h"

namespace tolvane {

// A text picture of the open windows, in the order they were opened: for
// each a line "window <id> <name>", then its active widgets indented two
// spaces per level, one line each: the kind, the name and what it shows
// (a label's text in quotes, a sprite's name, "on"/"off" for a toggle, a
// slider's value, an input's text with a password as "******", and
// "disabled" for a disabled button). Inactive widgets and everything under
// them are left out. With no window open the text is "no window open\n".
class UiDump {
public:
    static std::string Dump();
    // One window root and its active tree, at the given depth.
    static std::string DumpTree(const platform::GameObject& root, int32_t depth = 1);
};

}  // namespace tolvane
