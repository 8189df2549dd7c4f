#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolvane::test {

// What a login reads of the process, as named lines in a fixed order: the
// main role and its bags and heroes, quests and counters, the plot, both
// clocks, the scene and its fog, the shown windows, the logic hub, the world
// registries, the guide and its overlay, the fog texture, the big map's
// choice, the boss boxes and the login flags. Two processes that hold the same lines
// start the next play the same way.
struct SessionState {
    std::vector<std::pair<std::string, std::string>> lines;

    // Reads the process as it is now.
    static SessionState Read();
};

// Empty when both hold the same lines; otherwise the first line that
// differs, with both values.
std::string FirstDifference(const SessionState& got, const SessionState& expected);

}  // namespace tolvane::test
