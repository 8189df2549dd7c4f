#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

// What the loopback server keeps of the grown role while it plays: what the
// answers to its windows take from it and give it.
namespace tolvane::test::loopback {

struct GrownRole {
    // A forge recipe of the package (EquipMake): the two materials, what it
    // makes, the extra item and the money it takes.
    struct Recipe {
        int32_t nMat1 = 0;
        int32_t nMat2 = 0;
        int32_t nEquipID = 0;
        int32_t nNeedItemID = 0;
        int32_t nNeedItemCount = 0;
        int32_t nNeedMoney = 0;
    };
    struct Stack {
        int32_t nItemID = 0;
        int32_t nCount = 0;
        int32_t nQuality = 0;
    };
    // An acupoint of the package (Hero_XueWei): its meridian and the items
    // opening it takes.
    struct Acupoint {
        int32_t nMeridianID = 0;
        std::vector<std::pair<int32_t, int32_t>> lstNeedItem;  // item id, count
    };
    // A meridian of the package (Hero_JingMai): its acupoints in opening
    // order and the unit level charging them asks for.
    struct Meridian {
        std::vector<int32_t> lstAcupoint;
        int32_t nNeedLevel = 0;
    };
    // A unit of the roster as the star-up, the state raising and the quick
    // level-up see it.
    struct Unit {
        int32_t nQuality = 0;
        int32_t nStar = 0;
        int32_t nStarExp = 0;
        bool bMain = false;
        int32_t nState = 0;
        int32_t nLevel = 1;
        int64_t lExp = 0;
        int32_t nZiZhi = 0;  // the aptitude (base attribute 2)
    };
    // An aptitude band (Hero_ZiZhi): its values and the material a step
    // within it takes.
    struct ZiZhiBand {
        int32_t nFrom = 0;
        int32_t nTo = 0;
        int32_t nNeedID = 0;
        int32_t nNeedCount = 0;
    };
    std::vector<ZiZhiBand> lstZiZhi;
    int32_t nMaxZiZhi = 0;
    // A state row of the package (HeroState): its money and the (quality,
    // state) of each unit raising a unit from that state takes.
    struct StateRow {
        int32_t nNeedMoney = 0;
        std::vector<std::pair<int32_t, int32_t>> lstMaterial;
    };
    std::map<int32_t, StateRow> dicState;
    int32_t nMaxState = 0;
    // A row of the package's star table (Exp_HeroStar): the star experience
    // reaching that star takes, and what a unit of that quality and star
    // gives when consumed.
    struct StarRow {
        int32_t nNeedExp = 0;
        int32_t nGetExp = 0;
    };
    // What raising a batch of one quality costs (Quality): money, else
    // silver.
    struct Cost {
        int32_t nMoney = 0;
        int32_t nSilver = 0;
    };
    // A fate of the role: its fate id and kind (one of a kind per unit), its
    // level and experience.
    struct Fate {
        int32_t nFateID = 0;
        int32_t nKind = 0;
        int32_t nLevel = 1;
        int32_t nExp = 0;
    };
    std::vector<Recipe> lstRecipe;
    // What resolving a piece of equipment gives (Equip's resolve items), by
    // its item id: (item id, count) pairs.
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> dicResolve;
    std::map<int64_t, Fate> dicFateBag;                          // the fate bag by only id
    std::map<std::pair<int64_t, int32_t>, int64_t> dicWornFate;  // (unit, slot) -> the fate's only id
    std::map<int64_t, Fate> dicWorn;                             // the worn fates by only id
    // Feeding fates (Fate, FateLevel): what a fate of that id gives at its
    // first level, the experience each level asks for, the scale of a fed
    // fate's own experience.
    std::map<int32_t, int32_t> dicFateExp;
    std::map<int32_t, int32_t> dicFateLevelExp;
    int32_t nFateMaxLevel = 0;
    float fFateExpScale = 1.0f;
    std::vector<std::pair<int32_t, int32_t>> lstTrickQuality;  // the package's tricks (id, quality), in table order
    std::map<int32_t, Cost> dicTrickCost;                      // quality -> raising tricks of it
    std::map<int32_t, Cost> dicSkillCost;                      // quality -> raising skill items of it
    std::vector<int32_t> lstSkillItem;                         // the package's skill items, in table order
    int32_t nQualityBatch = 0;                                 // how many of one quality the cauldron takes
    int32_t nTopQuality = 0;                                   // the quality no batch may have
    std::map<int64_t, Unit> dicUnit;                           // the roster by only id
    std::map<std::pair<int32_t, int32_t>, StarRow> dicStar;    // (quality, star) -> the first row
    std::map<int64_t, Stack> dicBag;                           // main-bag stacks by only id
    std::map<int32_t, int32_t> dicTricks;                      // trick id -> count in the trick bag
    // The tricks put into the skills: (unit, skill, slot) -> trick id.
    std::map<std::tuple<int64_t, int64_t, int32_t>, int32_t> dicSlotTrick;
    std::map<int64_t, int32_t> dicSkillSlots;  // a skill of the main unit -> its trick slots
    // The levels of the tricks in the slots, by the same key (1 when absent).
    std::map<std::tuple<int64_t, int64_t, int32_t>, int32_t> dicSlotTrickLv;
    // A level-up of a trick (TrickLv): its money and the qualities of the
    // material tricks it takes, by (quality, level); and each trick's type.
    struct TrickLevelRow {
        int32_t nNeedMoney = 0;
        std::vector<int32_t> lstMaterialQuality;
    };
    std::map<std::pair<int32_t, int32_t>, TrickLevelRow> dicTrickLevel;
    std::map<int32_t, int32_t> dicTrickType;
    int32_t nMaxTrickLevel = 1;
    std::map<int32_t, Acupoint> dicAcupoint;
    std::map<int32_t, Meridian> dicMeridian;
    // The main unit's meridians: meridian id -> the last acupoint it opened
    // (0 when none).
    std::map<int32_t, int32_t> dicReached;
    // The hero levels (Exp_Hero): level -> the experience reaching it from
    // the level below takes; and what one copy of each experience item
    // gives (Item).
    std::map<int32_t, int64_t> dicLevelExp;
    std::map<int32_t, int32_t> dicAddExp;
    // The items a quick sale may take, by item id: their item type
    // (equipment 10, skill items 11); set items are never sold so.
    std::map<int32_t, int32_t> dicQuickSellType;
    // The server's filling of the generated explore maps the role has not
    // entered yet: by map, the materials it puts there (a tile index of the
    // server's own, the item and its count), without a place: the client
    // places them on its floor and saves them.
    struct Filled {
        int32_t nTileIndex = 0;
        int32_t nItemID = 0;
        int32_t nCount = 0;
    };
    std::map<int32_t, std::vector<Filled>> dicFilling;
    int32_t nMainLevel = 0;
    int64_t lMoney = 0;
    int64_t lSilver = 0;
    int64_t lNextOnlyID = 0;  // the next item made gets this only id
};

}  // namespace tolvane::test::loopback
