#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// The keys of the named colours (XML colour settings) of the name plates.
struct NameConfig {
    static inline const std::string MasterColor = "SelfPlayNameColor";
    static inline const std::string PlayerColor = "PlayerNameColor";
    static inline const std::string MonsterLowGradeColor = "MonsterLowNameColor";
    static inline const std::string MonsterMidGradeColor = "MonsterMidNameColor";
    static inline const std::string MonsterHighGradeColor = "MonsterHighNameColor";
    static inline const std::string NpcColor = "NpcNameColor";
};

// The user-string key under which a creature's model carries the creature's
// unique id as decimal text, so that picking finds the creature behind a hit
// model.
struct CreatureUserString {
    static inline const std::string LogicModelID = "LogicModelID";
};

// A buff shown on a creature.
struct CCreatureBuffInfo {
    uint32_t uBuffID = 0;
    uint32_t uEffectID = 0;  // effect shown for it, 0 none
    float uLeftTime = 0.0f;  // seconds left
};

}  // namespace tolvane
