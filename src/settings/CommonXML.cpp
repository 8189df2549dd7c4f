/*
 * Fills the CommonXML object from common.xml and answers lookups on it. LoadXML hands the root's
 * children to ReadElement, which finds the tag in the static table of Elements and lets Run carry
 * out that tag's steps. A step either copies one attribute into a member or calls a reader that
 * handles child elements, lists and maps. Loading writes straight into the live object, so a
 * member whose element is missing keeps its earlier value. The getters read those members and
 * mostly answer an unknown key with zero, null or an empty result instead of failing.
 */
#include "settings/CommonXML.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "settings/SettingsHooks.h"
#include "settings/XmlSettingsReader.h"

namespace tolvane {

// ---- Records ---------------------------------------------------------------------

void SQualityRate::AddData(int32_t nMaxQuality, int32_t nQuality, int32_t nRate) {
    // The array is sized by the first call alone; a different nMaxQuality later has no effect. A
    // maximum of 7 gives eight zeroed slots, 0 to 7, so quality 8 throws. A quality given twice
    // keeps the later rate.
    if (nQualityRate.empty()) nQualityRate.assign(static_cast<size_t>(nMaxQuality) + 1, 0);
    if (nQuality < 0 || nQuality >= static_cast<int32_t>(nQualityRate.size()))
        throw SettingsLoadError("item quality " + IntToString(nQuality) + " is outside the rate array");
    nQualityRate[static_cast<size_t>(nQuality)] = nRate;
}

// Resets the box to its default member values but carries bGood across, so the flag must be saved
// before the assignment overwrites it.
void STHouseBoxCfg::Clear() {
    const bool good = bGood;
    *this = STHouseBoxCfg{};
    bGood = good;
}

// Resets the settings, including the box list, but carries the player and bull counts across.
// Boxes are held by shared_ptr, so one that a caller still holds outlives the emptied list.
void STreasureHouseCfg::Clear() {
    const int32_t players = m_nPlayerCnt;
    const int32_t bulls = m_nBullCnt;
    *this = STreasureHouseCfg{};
    m_nPlayerCnt = players;
    m_nBullCnt = bulls;
}

// Searches in list order, so the first box wins when an id is repeated. The result shares
// ownership with the list; an unknown id gives null, which callers have to test for.
std::shared_ptr<STHouseBoxCfg> STreasureHouseCfg::GetBoxCfg(int32_t nBoxID) const {
    for (const auto& box : sBox)
        if (box->nBoxID == nBoxID) return box;
    return nullptr;
}

// Zeroes just the members listed here. Others that ReadTourn fills, such as nFightTime,
// nFightMapID, the aid bonuses and strEffectName, keep their values.
void STournCfg::Clear() {
    nLevel = nStartHour = nStartMinute = nEndHour = nEndMinute = 0;
    nJoinStartHour = nJoinStartMinute = nJoinEndHour = nJoinEndMinute = 0;
    nFightRedayTime = nFightMaxTime = nAidCount = nMinPlayer = nChallFreeCnt = nChallAddNeed = 0;
}

// Sets four hour and minute pairs from texts like "20:30", which gives hour 20 and minute 30. The
// arguments are matched by position: start, end, join start, join end.
void STournCfg::InitTournTime(std::optional<std::string_view> strData1, std::optional<std::string_view> strData2,
                              std::optional<std::string_view> strData3, std::optional<std::string_view> strData4) {
    const std::optional<std::string_view> texts[] = {strData1, strData2, strData3, strData4};
    // Row i receives the time of texts[i], so the two arrays must stay in the same order. The rows
    // hold pointers to this object's members, which lets one loop serve the eight fields.
    int32_t* fields[][2] = {{&nStartHour, &nStartMinute},
                            {&nEndHour, &nEndMinute},
                            {&nJoinStartHour, &nJoinStartMinute},
                            {&nJoinEndHour, &nJoinEndMinute}};
    for (size_t i = 0; i < 4; ++i) {
        // An absent or empty text leaves its pair as it was, so a partly filled element changes
        // just the times it gives.
        if (!texts[i] || texts[i]->empty()) continue;
        const std::vector<std::string_view> parts = XmlSettingsReader::Split(*texts[i], ':');
        // Exactly two parts are needed: "20:30:00" splits into three and is passed over without an
        // error, keeping the former hour and minute.
        if (parts.size() != 2) continue;
        *fields[i][0] = XmlSettingsReader::ParseInt(parts[0], "<Tourn> time");
        *fields[i][1] = XmlSettingsReader::ParseInt(parts[1], "<Tourn> time");
    }
}

// Resets the settings to their defaults but carries nMCardAddQuickCnt and nMCardAddQuickID across,
// saved before the assignment wipes them.
void SWStakeCfg::Clear() {
    const int32_t cnt = nMCardAddQuickCnt;
    const int32_t id = nMCardAddQuickID;
    *this = SWStakeCfg{};
    nMCardAddQuickCnt = cnt;
    nMCardAddQuickID = id;
}

// ---- The reader --------------------------------------------------------------------

namespace {

using R = XmlSettingsReader;
using C = CommonXML;

// How one attribute is read and where it goes. Most elements are a fixed
// list of such steps, read in order; the others run a step of their own.
enum class Form { Int, Float, PerCent, TwoPlace, Text };
using Field = std::variant<int32_t C::*, float C::*, std::string C::*>;
using Custom = void (*)(C&, const XmlElement&);

// A step works in one of two ways. With custom set, that function does the work and the other
// members are ignored; otherwise name, form and field describe one attribute. The member type held
// by field must match form, because Run picks the variant alternative from form.
struct Step {
    std::string_view name;
    Form form = Form::Int;
    Field field;
    Custom custom = nullptr;
};

// These one-letter and two-letter helpers keep form and field in agreement: the parameter type
// admits just the member type that the form reads. Building a Step by hand loses that check.
Step I(std::string_view name, int32_t C::*field) { return {name, Form::Int, field}; }
Step F(std::string_view name, float C::*field) { return {name, Form::Float, field}; }
// F, Pc and F2 all target a float member and differ only in the reader function that Run will
// call, so choosing the wrong one compiles but can change the value stored.
Step Pc(std::string_view name, float C::*field) { return {name, Form::PerCent, field}; }
Step F2(std::string_view name, float C::*field) { return {name, Form::TwoPlace, field}; }
Step T(std::string_view name, std::string C::*field) { return {name, Form::Text, field}; }
// Field{} holds a null member pointer here. That does no harm because Run tests custom first and
// does not touch field for such a step.
Step X(Custom custom) { return {{}, Form::Int, Field{}, custom}; }

// Carries out the steps in list order on one element, writing into c as it goes. If a read throws,
// the steps before it have already taken effect and the rest are not run.
void Run(C& c, const XmlElement& e, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        // Must come before the switch: a custom step also carries Form::Int, with a null member
        // pointer that the Int case would otherwise write through.
        if (step.custom) {
            step.custom(c, e);
            continue;
        }
        // std::get throws std::bad_variant_access if form and field disagree. A new Form needs a
        // case here as well as a helper, since the switch has no default and would pass over it.
        switch (step.form) {
            case Form::Int: c.*std::get<int32_t C::*>(step.field) = R::Int(e, step.name); break;
            case Form::Float: c.*std::get<float C::*>(step.field) = R::Float(e, step.name); break;
            case Form::PerCent: c.*std::get<float C::*>(step.field) = R::PerCent(e, step.name); break;
            case Form::TwoPlace: c.*std::get<float C::*>(step.field) = R::TwoPlaceFloat(e, step.name); break;
            case Form::Text: c.*std::get<std::string C::*>(step.field) = R::TextOrEmpty(e, step.name); break;
        }
    }
}

// The child elements of e with the tag, in document order.
template <class Fn>
void EachChild(const XmlElement& e, std::string_view tag, Fn&& fn) {
    for (const XmlElement& child : e.Children())
        if (child.Tag() == tag) fn(child);
}

// A strict pair list into a map emptied first, where a repeated key fails.
void StrictPairsInto(const XmlElement& e, std::string_view name, DictionaryView<int32_t, int32_t>& map) {
    // Emptying comes first so that a second read of the element replaces the pairs; otherwise the
    // keys from the first read would count as repeats and fail.
    map.Clear();
    R::StrictPairList(e, name, [&](int32_t key, int32_t value) { R::AddUnique(map, key, value); });
}

// An id list into a list emptied first.
void IdsInto(const XmlElement& e, std::string_view name, std::vector<int32_t>& list, bool bSkipBelowOne,
             bool bAbsentAddsNothing) {
    // R::IdList adds to the list it is given, so without this a second read would put the new ids
    // behind the old ones and shift any lookup by position.
    list.clear();
    R::IdList(e, name, list, bSkipBelowOne, bAbsentAddsNothing);
}

// ---- Items, economy and rewards ----------------------------------------------------

void ReadItem(C& c, const XmlElement& e) {
    // Built once, on the first call, and reused afterwards. It has the same shape as an entry of
    // Elements, but Run applies it to the Market child and not to the item element itself.
    static const std::vector<Step> market = {
        I("minEquipLevel", &C::m_nMinEquipLevel),
        I("maxEquipLevel", &C::m_nMaxEquipLevel),
        I("moneyQuality", &C::m_nMoneyQuality),
        I("sliverQuality", &C::m_nSliverQuality),
        I("moneyMinQuality", &C::m_nMarketMoneyQuality),
        I("sliverMinQuality", &C::m_nMarketQuality),
        I("openLv", &C::m_nMarketOpenLv),
    };
    for (const XmlElement& child : e.Children()) {
        if (child.Tag() == "quality") {
            c.m_nSuitQuality = R::Int(child, "suit");
            // The 7 makes qualities 0 to 7 valid. AddData assigns to a slot, so a quality listed
            // twice keeps its last rate, and one not listed stays at 0 after a first load.
            R::LoosePairList(child, "rate", [&](int32_t nQuality, int32_t nRate) {
                c.m_sItemQualityRate.AddData(7, nQuality, nRate);
            });
        } else if (child.Tag() == "intensify") {
            c.m_sEquipIntensify.nMaxLevel = R::Int(child, "maxlevel");
            c.m_sEquipIntensify.nMaxLevelEx = R::Int(child, "maxlevelex");
        } else if (child.Tag() == "Market") {
            Run(c, child, market);
        }
    }
}

// Turns weights into consecutive bands on a running total. Weights 10, 20 and 70 hand AddData the
// offsets 0, 10 and 30, and GetWishDiamondCount later looks for the band that holds a rate. The
// order of the pairs therefore decides where each band lies.
void ReadWineTreeInfo(C& c, const XmlElement& e) {
    int32_t sum = 0;
    R::LoosePairList(e, "rate", [&](int32_t nCount, int32_t nWeight) {
        SWishDiamondRate rate;
        rate.AddData(sum, nWeight, nCount);
        c.m_lstWishDiamondRate.push_back(rate);
        // Added after the record is stored, so that each pair starts where the one before it
        // ended.
        sum = WrapAdd(sum, nWeight);
    });
}

// The map is not emptied here, so a material id counts as repeated even when it came from an
// earlier element or an earlier load.
void ReadDoneRewardRate(C& c, const XmlElement& e) {
    R::LoosePairList(e, "rate", [&](int32_t nMaterialID, int32_t nRate) {
        R::AddUnique(c.m_mapDoneRewardRate, nMaterialID, nRate);
    });
}

void ReadFirstCharge(C& c, const XmlElement& e) {
    SFirstChReward& first = c.m_sFirstCh;
    first.nQuestID = R::Int(e, "questid");
    // The map is created even when the element has no Item child, so a read element leaves an
    // empty map rather than no map. A map that already exists is kept with its entries.
    if (!first.dicItem) first.dicItem.emplace();
    for (const XmlElement& child : e.Children()) {
        if (child.Tag() == "Hero") {
            first.nHeroID = R::Int(child, "id");
            first.nHeroQuality = R::Int(child, "quality");
            first.nHeroSpecificID = R::Int(child, "specificid");
        } else if (child.Tag() == "Item") {
            // The id is read in a statement of its own because C++ does not fix the order in which
            // arguments are evaluated; this way id is read before cnt.
            const int32_t id = R::Int(child, "id");
            R::AddUnique(*first.dicItem, id, R::Int(child, "cnt"));
        }
    }
}

void ReadVipCount(C& c, const XmlElement& e) {
    EachChild(e, "Element", [&](const XmlElement& child) {
        // Read ahead of the Add call so that Index comes before Value; as two arguments of one
        // call their order would be unspecified.
        const int32_t index = R::Int(child, "Index");
        c.m_dicVipCount.Add(index, R::Float(child, "Value"));
    });
}

// Shared by MutExpItem and MutLiLianExpItem, which pass their own maps. Records are keyed by item
// id and held by shared_ptr, so GetMutExpItem and GetMutLiLianExpItem hand out the stored object,
// not a copy of it.
void ReadMutItems(const XmlElement& e, DictionaryView<int32_t, std::shared_ptr<CMutExpItem>>& map) {
    EachChild(e, "Item", [&](const XmlElement& child) {
        auto item = std::make_shared<CMutExpItem>();
        item->m_nItemID = R::Int(child, "id");
        item->m_nMutExp = R::Int(child, "MutRate");
        item->m_nHoldTime = R::Int(child, "HoldTime");
        map.Add(item->m_nItemID, item);
    });
}

// ---- Hero units and skills -------------------------------------------------------------

void ReadBaseAttr(C& c, const XmlElement& e) {
    c.m_nFirstUnlockMap = R::Int(e, "firstmap");
    for (const XmlElement& child : e.Children()) {
        if (child.Tag() == "Element") {
            // Both values go into one vector, so an entry loaded here has two floats. The size
            // checks in GetCharAttrValue1 and GetCharAttrValue2 then come into play when the type
            // has no entry.
            const auto type = static_cast<enumCharAttr>(R::Int(child, "Type"));
            const float value1 = R::Float(child, "Value1");
            const float value2 = R::Float(child, "Value2");
            R::AddUnique(c.m_dicAttr, type, std::vector<float>{value1, value2});
        } else if (child.Tag() == "Item") {
            const int32_t id = R::Int(child, "ID");
            R::AddUnique(c.m_dicFirstGameItem, id, R::Int(child, "Cnt"));
        }
    }
}

void ReadHeroTransfer(C& c, const XmlElement& e) {
    // The attribute named count fills the limit level. It does not say how many Element children
    // follow, and the loop below goes by the children themselves.
    c.m_nTransferLimitLevel = R::Int(e, "count");
    EachChild(e, "Element", [&](const XmlElement& child) {
        auto info = std::make_shared<CTransferInfo>();
        info->m_nIndex = R::Int(child, "index");
        info->m_nNeedItemID = R::Int(child, "NeedItem");
        info->m_nNeedCount = R::Int(child, "NeedItemCount");
        c.m_dicTransfer.Add(info->m_nIndex, info);
    });
}

// Fills up to five slots from children numbered from 1. LockSkillIndex reads its values from
// "Sliver" and LockGenius from "Count", hence the name parameter. A slot that no child mentions
// keeps its earlier value.
void ReadLockSlots(const XmlElement& e, std::string_view valueName, std::array<int32_t, 5>& slots) {
    EachChild(e, "Element", [&](const XmlElement& child) {
        const int32_t index = R::Int(child, "Index");
        const int32_t value = R::Int(child, valueName);
        // Index 3 goes to slots[2]. An index of 0 or 6 is dropped without a message, but its two
        // attributes have been read by then.
        if (index >= 1 && index <= 5) slots[static_cast<size_t>(index - 1)] = value;
    });
}

// Steps are kept in document order and not sorted. GetMaxFightHero stops at the first step above
// the asked level, so the file has to list them by rising level.
void ReadMaxFightHero(C& c, const XmlElement& e) {
    EachChild(e, "Element", [&](const XmlElement& child) {
        SMaxFightHero step;
        step.nLevel = R::Int(child, "level");
        step.nValue = R::Int(child, "value");
        c.m_dicMaxFightHero.push_back(step);
    });
}

void ReadFightSpeed(C& c, const XmlElement& e) {
    for (const XmlElement& child : e.Children()) {
        if (child.Tag() == "vip") {
            c.m_nVIPAddFightSpeed = R::Int(child, "speed");
        } else if (child.Tag() == "fight") {
            auto cfg = std::make_shared<CFightSpeedCfg>();
            cfg->nSpeed = R::Int(child, "speed");
            cfg->nItemID = R::Int(child, "itemid");
            // The speed is the key, so two fight children with the same speed clash even if their
            // items differ. GetItemByFightSpeed finds the item through this map.
            R::AddUnique(c.m_dicFightSpeedCfg, cfg->nSpeed, cfg);
        } else if (child.Tag() == "test") {
            c.m_bTestOpenSpeed = R::FlagNotZero(child, "isOpen");
            c.m_fTestFightSpeed = R::Float(child, "speed");
        }
    }
}

void ReadCustomHelp(C& c, const XmlElement& e) {
    // The texts sit two levels down, in skill and trick children of help. If several help elements
    // or repeated children occur, the last text read stays.
    EachChild(e, "help", [&](const XmlElement& help) {
        for (const XmlElement& child : help.Children()) {
            if (child.Tag() == "skill") c.m_strCustomHelp_Skill = R::TextOrEmpty(child, "text");
            else if (child.Tag() == "trick") c.m_strCustomHelp_Trick = R::TextOrEmpty(child, "text");
        }
    });
}

// ---- World, maps and life skills ------------------------------------------------------

void ReadCollect(C& c, const XmlElement& e) {
    EachChild(e, "Element", [&](const XmlElement& element) {
        const int32_t type = R::Int(element, "type");
        // Stays empty until the first Item arrives, which lets the check after the loop tell a
        // type without items from one that has some.
        std::optional<DictionaryView<int32_t, float>> items;
        EachChild(element, "Item", [&](const XmlElement& item) {
            const int32_t id = R::Int(item, "id");
            const float scale = R::Float(item, "Scale");
            if (!items) items.emplace();
            // A repeated item id is logged and its first scale kept; loading goes on, unlike the
            // AddUnique lists, where a repeated key fails.
            if (items->ContainsKey(id)) {
                DebugCustom::LogError("Common.xml Collect type = " + IntToString(type) +
                                      " Have Same Key, ItemID = " + IntToString(id));
                // Leaves just the lambda for this Item, so the loop goes on with the next child of
                // the same type.
                return;
            }
            items->Add(id, scale);
        });
        // A type without items is logged and gets no entry. GetCollectDecItemInfo then returns an
        // empty map for it, the same answer as for an unknown type.
        if (!items) {
            DebugCustom::LogError("Common.xml Collect type = " + IntToString(type) + " has no Item");
            return;
        }
        c.m_dicCollectDecTime.Add(type, std::move(*items));
    });
}

void ReadModelDir(C& c, const XmlElement& e) {
    c.m_lstModelDir.clear();
    // The bar separates whole directions here, each piece being one triple. A piece that
    // ParseTriple rejects takes no slot, so the later ones move up: if the second of three is
    // rejected, GetModelDir(1) returns the third.
    for (std::string_view piece : R::Split(R::RequiredText(e, "modeldir"), '|')) {
        platform::Vector3 dir;
        if (R::ParseTriple(piece, "<WineHouse> modeldir", dir)) c.m_lstModelDir.push_back(dir);
    }
}

// ---- Activities ------------------------------------------------------------------------

void ReadTreasureHouse(C& c, const XmlElement& e) {
    // A reference, so the values go straight into the live settings. STreasureHouseCfg::Clear is
    // not called; the members below are overwritten one by one.
    STreasureHouseCfg& cfg = c.m_sTHouseCfg;
    cfg.nMapID = R::Int(e, "mapid");
    cfg.nItemNeedSilver = R::Int(e, "itemsilver");
    cfg.nItemScore = R::Int(e, "itemscore");
    cfg.nDigNeedItem = R::Int(e, "digneeditem");
    cfg.nBoxScore = R::Int(e, "boxscore");
    cfg.nEpicycleTime = R::Int(e, "epicytime");
    cfg.nMatchTime = R::Int(e, "matchtime");
    cfg.nResetTime = R::Int(e, "resettime");
    cfg.nInformLockTime = R::Int(e, "informlocktime");
    cfg.nUseRateScore2 = R::Int(e, "scorerate2");
    cfg.nUseRateScore3 = R::Int(e, "scorerate3");
    cfg.nOpenRankChar = R::Int(e, "openrankchar");
    cfg.nOpenDoneArena = R::Int(e, "opendonearena");
    cfg.m_nTreasureResID = R::Int(e, "TreasureResID");
    cfg.m_nPlayerCnt = R::Int(e, "playcnt");
    cfg.m_nBullCnt = R::Int(e, "bullcnt");
    cfg.m_fShowModelTime = R::Float(e, "ShowModelTime");
    // New box objects replace the old list, so a second load does not double it. Pointers given
    // out earlier by GetThouseExchangeList keep the old boxes alive and do not see the new values.
    cfg.sBox.clear();
    EachChild(e, "box", [&](const XmlElement& child) {
        // Filled completely before it joins the list, so a read that throws leaves no half-filled
        // box behind. Ids are not compared, and GetBoxCfg returns the first match.
        auto box = std::make_shared<STHouseBoxCfg>();
        box->nBoxID = R::Int(child, "id");
        box->strIcon = R::TextOrEmpty(child, "icon");
        box->nExChangeNeedScore = R::Int(child, "exscore");
        box->nRate = R::Int(child, "rate");
        box->nQuality = R::Int(child, "quality");
        box->strName = R::TextOrEmpty(child, "name");
        box->nModelID = R::Int(child, "ModelID");
        box->bGood = R::FlagAtLeastOne(child, "good");
        cfg.sBox.push_back(std::move(box));
    });
}

void ReadTourn(C& c, const XmlElement& e) {
    STournCfg& cfg = c.m_sTournCfg;
    cfg.nLevel = R::Int(e, "level");
    // R::Text keeps an absent attribute apart as an empty optional, which InitTournTime passes
    // over. The order of the four arguments has to follow its parameters: start, end, join start,
    // join end.
    cfg.InitTournTime(R::Text(e, "starttime"), R::Text(e, "endtime"), R::Text(e, "joinstarttime"),
                      R::Text(e, "joinendtime"));
    cfg.nFightRedayTime = R::Int(e, "fightredaytime");
    cfg.nFightTime = R::Int(e, "fighttime");
    cfg.nFightMaxTime = R::Int(e, "fightmaxtime");
    cfg.nAidCount = R::Int(e, "aidcnt");
    cfg.nMinPlayer = R::Int(e, "minplayer");
    cfg.nAidAddAtt = R::Int(e, "Aidatt");
    cfg.nAidAddDef = R::Int(e, "Aiddef");
    cfg.nAidAddHP = R::Int(e, "Aidhp");
    cfg.nFightMapID = R::Int(e, "fightmapid");
    cfg.nChallFreeCnt = R::Int(e, "ChallFreeCnt");
    cfg.nChallAddNeed = R::Int(e, "ChallAddNeed");
    cfg.nTopOneBuffID = R::Int(e, "TopOneBuffID");
    cfg.strEffectName = R::TextOrEmpty(e, "effect");
}

void ReadPet(C& c, const XmlElement& e) {
    SPetCfg& cfg = c.m_sPetCfg;
    cfg.nOpenPetLv = R::Int(e, "level");
    // The item list is emptied before it is read again, while the numbers around it are simply
    // overwritten.
    IdsInto(e, "expitem", cfg.lstPetAddExpItem, false, true);
    cfg.nOpenPetMapLv = R::Int(e, "petmaplevel");
    cfg.nPetMapID = R::Int(e, "petmapid");
    cfg.nPetSearchMax = R::Int(e, "searchmax");
    cfg.nSearchQuestID = R::Int(e, "searchquestid");
    cfg.nPointQuestID = R::Int(e, "pointquestid");
}

void ReadWStake(C& c, const XmlElement& e) {
    SWStakeCfg& cfg = c.m_sWStakeCfg;
    cfg.nIdleTime = R::Int(e, "idletime");
    cfg.nCalExpTime = R::Int(e, "calexptime");
    cfg.nCalTrickTime = R::Int(e, "caltricktime");
    cfg.nCalTeachTime = R::Int(e, "calteachtime");
    cfg.nQuickTime = R::Int(e, "quicktime");
    cfg.nQuickCnt = R::Int(e, "quickcnt");
    cfg.nMCardAddQuickCnt = R::Int(e, "mcardaddqcnt");
    cfg.nMCardAddQuickID = R::Int(e, "mcardaddqid");
    // The position is optional: when it is absent, empty or not made of exactly three parts,
    // m_vecWSPlayerPos keeps its value and the remaining attributes are still read. The bar
    // separates coordinates here, as in "1|2|3", not whole triples as in ReadModelDir.
    if (const std::optional<std::string_view> pos = R::Text(e, "PlayerPos"); pos && !pos->empty()) {
        const std::vector<std::string_view> parts = R::Split(*pos, '|');
        if (parts.size() == 3) {
            const float x = R::ParseFloat(parts[0], "<WStake> PlayerPos");
            const float y = R::ParseFloat(parts[1], "<WStake> PlayerPos");
            const float z = R::ParseFloat(parts[2], "<WStake> PlayerPos");
            // Assigned after the three numbers have been parsed, so a failing one cannot leave a
            // position with mixed old and new coordinates.
            c.m_vecWSPlayerPos = {x, y, z};
        }
    }
    c.m_nWSViewAngle = R::Int(e, "ViewAngle");
    c.m_nOpenLianWuLv = R::Int(e, "LianWuLv");
}

void ReadResetTime(C&, const XmlElement& e) {
    R::Int(e, "count");
    EachChild(e, "Element", [&](const XmlElement& child) {
        R::Int(child, "type");
        R::Int(child, "value");
    });
}

// Every element tag of the file and how it is read.
const std::unordered_map<std::string_view, std::vector<Step>>& Elements() {
    // Built on first use and shared by later calls. The string_view keys and names point at string
    // literals, which last for the whole run; a name built at run time would dangle. Lookup is
    // case-sensitive, so "item" and "Item" are different tags. Lambdas used with X must capture
    // nothing, as Custom is a plain function pointer; they reach the object through their first
    // argument.
    static const std::unordered_map<std::string_view, std::vector<Step>> elements = {
        // Items, economy and rewards.
        {"item", {X(ReadItem)}},
        {"Relive",
         {I("itemID", &C::m_nReliveItemID), I("Diamond", &C::m_nReliveDiamond), I("QuestID", &C::m_nReliveQuestID)}},
        {"ReturnCity", {I("itemID", &C::m_nReturnCityItemID), I("Price", &C::m_nReturnCityItemIDPrice)}},
        {"Treasure", {I("count", &C::m_nTreasureCount)}},
        {"RandSilver", {I("Min", &C::m_nRandSilverMin), I("Max", &C::m_nRandSilverMax)}},
        {"alert",
         {I("quality", &C::m_nAlertQuality), I("sellitemQuality", &C::m_nSellItemQuality),
          I("ShowEffQuality", &C::m_nShowEffQuality)}},
        {"ResetPoint", {I("NeedSliver", &C::m_nResetPointNeedSliver)}},
        {"Bag",
         {I("MaxCount", &C::m_nMaxItemBagCount), I("MaxBag", &C::m_nBagMaxCount),
          I("SpoilBagInit", &C::m_nSpoilBagCount), I("MaxSpoilBag", &C::m_nSpoilBagMaxCount),
          I("AddSpoilCount", &C::m_nAddSpoilCount), I("AddSpoilNeedSliver", &C::m_nAddSpoilNeedSliver)}},
        {"Diamond",
         {I("AdsDaysQuestID", &C::m_nAdsDaysQuestID), I("AdsBoxItemID", &C::m_nAdsBoxNeedItemID),
          I("AdsBoxMaxCount", &C::m_nAdsBoxMaxCount), I("cdtime", &C::m_nAdsBoxCDTime)}},
        {"TreasureBox", {I("itemid", &C::m_nTreasureBoxItemID), I("Count", &C::m_nTreasureBoxCount)}},
        {"CreateGift",
         {I("Var", &C::m_nCreateGiftVar), I("RewardVar", &C::m_nCreateGiftRewardVar),
          X([](C& c, const XmlElement& e) { StrictPairsInto(e, "Reward", c.m_dicCreateGiftItem); })}},
        {"RecordNumber",
         {T("app", &C::m_strRecordNum_App), T("mini", &C::m_strRecordNum_Mini), T("url", &C::m_strRecordNum_Url)}},
        {"SideBarReward",
         {X([](C& c, const XmlElement& e) { StrictPairsInto(e, "reward", c.m_dicSideBarRewardItem); })}},
        {"WineTreeInfo", {X(ReadWineTreeInfo)}},
        {"DoneRewardRate", {X(ReadDoneRewardRate)}},
        {"FirstCharge", {X(ReadFirstCharge)}},
        {"VipCount", {X(ReadVipCount)}},
        {"MutExpItem",
         {I("MutExpId", &C::m_nMutExpID), I("HoldTimeQuestID", &C::m_nHoldTimeByMutExp), I("type", &C::m_nMutExpType),
          X([](C& c, const XmlElement& e) { ReadMutItems(e, c.m_dicMutExpItem); })}},
        {"MutLiLianExpItem",
         {I("LiLianQuestID", &C::m_nMutLiLianQuestID), I("LiLianHoldTimeQuestID", &C::m_nMutLiLianHoldTimeQuestID),
          I("type", &C::m_nMutLiLianType),
          X([](C& c, const XmlElement& e) { ReadMutItems(e, c.m_dicMutLiLianExpItem); })}},
        {"TenConSkill",
         {I("NeedItemID", &C::m_nTenNeedItemID), I("FreeCount", &C::m_nFreeCount), I("FreeVar", &C::m_nFreeVar),
          I("NeedSliver", &C::m_nTenNeedSliver), I("OneNeedCount", &C::m_nOneNeedCount),
          I("TenNeedCount", &C::m_nTenNeedCount), I("OpenLv", &C::m_nOpenTenConLv),
          I("OneNeedSliver", &C::m_nOneNeedSliver), I("NoRedCount", &C::m_nNoRedCount), I("NoRedVar", &C::m_nNoRedVar),
          I("GetSkillVar", &C::m_nGetSkillVar), I("BoxVar", &C::m_nSkillBoxVar), I("RedDropID", &C::m_nRedDropID)}},
        {"TenConSkillSecret",
         {I("NeedItemID", &C::m_nSecretTenNeedItemID), I("NeedSliver", &C::m_nSecretTenNeedSliver),
          I("OneNeedCount", &C::m_nSecretOneNeedCount), I("TenNeedCount", &C::m_nSecretTenNeedCount),
          I("OpenLv", &C::m_nOpenSecretTenConLv), I("OneNeedSliver", &C::m_nSecretOneNeedSliver),
          I("NoRedCount", &C::m_nSecretNoRedCount), I("NoRedVar", &C::m_nSecretNoRedVar),
          I("GetSkillVar", &C::m_nSecretGetSkillVar), I("BoxVar", &C::m_nSecretSkillBoxVar),
          I("RedDropID", &C::m_nSecretRedDropID), I("FreeCount", &C::m_nSecretFreeCount),
          I("FreeVar", &C::m_nSecretFreeVar), I("SecretMoneyID", &C::m_nSecretMoneyID)}},
        {"TenConHero",
         {I("NeedItemID", &C::m_nHeroTenNeedItemID), I("FreeCount", &C::m_nHeroFreeCount),
          I("OneNeedCount", &C::m_nHeroOneNeedCount), I("TenNeedCount", &C::m_nHeroTenNeedCount),
          I("FirstHeroVar", &C::m_nFirstHeroVar)}},

        // Hero units and skills.
        {"BaseAttr", {X(ReadBaseAttr)}},
        {"HeroTransfer", {X(ReadHeroTransfer)}},
        {"LockSkillIndex", {X([](C& c, const XmlElement& e) {
             // The count does not size anything: m_nLockSliver has a fixed five slots, and
             // ReadLockSlots goes by the Index of the children.
             R::Int(e, "count");
             ReadLockSlots(e, "Sliver", c.m_nLockSliver);
         })}},
        {"LockGenius", {X([](C& c, const XmlElement& e) { ReadLockSlots(e, "Count", c.m_nLockGenius); })}},
        {"MaxFightHero", {X(ReadMaxFightHero)}},
        {"fightspeed", {X(ReadFightSpeed)}},
        {"custom",
         {I("openlv", &C::m_nOpenCustomLv), I("id", &C::m_nCustomItemID), I("needitemid", &C::m_nCustomNeedItemID),
          I("needitemcnt", &C::m_nCustomNeedItemCount), X(ReadCustomHelp)}},
        {"CustomSkill",
         {I("openLv", &C::m_nOpenCustomSkillLv), F2("WuXing", &C::m_fOpenCustomWuXing),
          X([](C& c, const XmlElement& e) { StrictPairsInto(e, "needitem", c.m_dicCustomNeedItem); }),
          I("xiuwei", &C::m_nCustomNeedXiuWei), I("id", &C::m_nCustomItemID),
          I("learnlilian", &C::m_nCustomLearnLiLian), I("learnxiuwei", &C::m_nCustomLearnXiuWei),
          I("quality", &C::m_nCustomSkillQuality)}},
        {"Fate",
         {I("Level", &C::m_nHeroFateOpenLv),
          X([](C& c, const XmlElement& e) { IdsInto(e, "LockLv", c.m_lstFateLockLevel, false, true); }),
          I("NeedItemID", &C::m_nFateTenNeedItemID), I("FreeCount", &C::m_nFateFreeCount),
          I("OneNeedCount", &C::m_nFateOneNeedCount), I("TenNeedCount", &C::m_nFateTenNeedCount),
          I("CopyFree", &C::m_nFateCopyFree), I("CopyItem", &C::m_nFateCopyNeedItemID),
          I("CopyMap", &C::m_nFateCopyMapID), I("EnterMapVar", &C::m_nFateEnterMapVar),
          I("MonsterResID", &C::m_nFateMonsterResID), I("BossResID", &C::m_nFateBossResID),
          I("BoxResID", &C::m_nFateBoxResID), I("MonsterSceneID", &C::m_nFateMonsterSceneID),
          I("BossSceneID", &C::m_nFateBossSceneID), I("BoxSceneID", &C::m_nFateBoxSceneID),
          I("MonsterFightID", &C::m_nFateMonsterFightMapID), I("BossFightID", &C::m_nFateBossFightMapID),
          F("LevelExpScale", &C::m_fFateLevelExpScale)}},
        {"HeroAwaker",
         {I("MaterialID", &C::m_nHeroAwakeMaterialID), I("MaterialConsume", &C::m_nHeroAwakeMaterialConsume)}},
        {"HeroDefine",
         {I("OPCountSysVar", &C::m_nOPCountSysVar), I("DefineCount", &C::m_nDefineCount),
          I("IsFindGetMoneySkill", &C::m_nIsFindGetMoneySkill)}},
        {"HeroSkillDross", {I("OpenQuality", &C::m_nOpenHeroSkillDrossQuality)}},
        {"HeroDetail",
         {I("JingMaiopenlv", &C::m_nJingMaiOpenLevel), I("AddPointopenlv", &C::m_nAddPointOpenLevel),
          I("HeroUpgradeopenlv", &C::m_nHeroUpgradeopenlv)}},
        {"Experience",
         {I("Count", &C::m_nExperienceCount), I("IntervalTimeMin", &C::m_nExpIntervalTimeMin),
          I("IntervalTimeMax", &C::m_nExpIntervalTimeMax), I("IntervalJuQingTimeMin", &C::m_nExpIntervalJuQingTimeMin),
          I("IntervalJuQingTimeMax", &C::m_nExpIntervalJuQingTimeMax)}},
        {"ForgetSkill",
         {I("ItemID", &C::m_nForgetItemID), I("Count", &C::m_nForgetItemCnt), I("ItemID1", &C::m_nForgetItemID1),
          I("Count1", &C::m_nForgetItemCnt1), I("ItemID2", &C::m_nForgetItemID2), I("Count2", &C::m_nForgetItemCnt2)}},
        {"Adventure", {I("openlevel", &C::m_nAdventureOpenLevel)}},
        {"SpeWeapon", {I("openlevel", &C::m_nOpenSpeWeaponLevel)}},
        {"Genius",
         {I("BiLiItemID", &C::m_nBiLiItemID), I("GenguItemID", &C::m_nGenguItemID),
          I("ShenfaItemID", &C::m_nShenfaItemID), I("NeiliItemID", &C::m_nNeiliItemID),
          I("QiyunItemID", &C::m_nQiyunItemID), I("DaofaItemID", &C::m_nDaofaItemID),
          I("JianfaItemID", &C::m_nJianfaItemID), I("QuanjiaoItemID", &C::m_nQuanjiaoItemID),
          I("GunItemID", &C::m_nGunItemID), I("QimenItemID", &C::m_nQimenItemID),
          I("QinggongItemID", &C::m_nQinggongItemID), I("NeigongItemID", &C::m_nNeigongItemID),
          F("WuxingExp", &C::m_fWuxingExp), F("WuxingMax", &C::m_fWuxingMax), I("GeniusExp", &C::m_nGeniusExp)}},
        {"TuPo", {X([](C& c, const XmlElement& e) { StrictPairsInto(e, "IDs", c.m_dicTuPoItemIDs); })}},
        {"NewAnimSet",
         {I("CheckDistanceInBattle", &C::CheckDistanceInBattle), F("AnimTransPercent", &C::AnimTransPercent),
          F("TheLastActionPercentToExit", &C::TheLastActionPercentToExit), F("DieExitPercent", &C::DieExitPercent)}},
        {"Fetter",
         {I("Fetterlv1", &C::m_nFetterlv1), I("Fetterlv2", &C::m_nFetterlv2), I("Fetterlv3", &C::m_nFetterlv3)}},
        {"ResetFetter", {I("itemid", &C::m_nResetFetterNeedItemID), I("itemcnt", &C::m_nResetFetterNeedItemCnt)}},
        {"HeroState", {I("OpenLevel", &C::m_nHeroStateOpenLv), F2("NeedWuXing", &C::m_fStateWuXing)}},
        {"SkillQualityLvUp",
         {I("NeedMatCount", &C::m_nSkillQualityNeedMatCount), I("BigQuality", &C::m_nBigQuality),
          I("EventItemMatCount", &C::m_nEventItemNeedMatCount)}},
        {"SkillStarLvUp", {I("Level", &C::m_nSkillStarLvUpLevel), I("TrickLv", &C::m_nTrickStarLvUpLevel)}},
        {"JuBaoPen", {I("Level", &C::m_nJuBaoPenOpenLv), I("MakeLevel", &C::m_nJuBaoPenMakeOpenLv)}},
        {"AddSkill",
         {X([](C& c, const XmlElement& e) { R::IdList(e, "skillOpenLv", c.m_lstSkillOpenLv, false, true); })}},
        {"MainHero", {I("quest", &C::m_nMainHeroLevelVar)}},

        // World, maps and life skills.
        {"ResInfo",
         {I("Role", &C::m_nResID_Role), I("Avater", &C::m_nResID_Avater), I("RedFlag", &C::m_nResID_RedFlag),
          I("BuleFlag", &C::m_nResID_BuleFlag), I("FemaleRole", &C::m_nResID_Role_Female),
          X([](C& c, const XmlElement& e) { IdsInto(e, "RoleList", c.m_lstRoleResID, false, false); })}},
        {"Collect", {I("Radius", &C::m_nDialogRadius), I("FishAreaNpcID", &C::m_nFishAreaNpcID), X(ReadCollect)}},
        {"WineHouse",
         {F("scale", &C::m_fPhotoScale), I("openlevel", &C::m_nOpenWineHouseLv), I("item", &C::m_nWineHouseItemID),
          I("money", &C::m_nWineHouseMoney), X(ReadModelDir), X([](C& c, const XmlElement& e) {
              // Field has no alternative for a vector member, so the two positions need a custom
              // step instead of a plain entry.
              R::Triple(e, "modelNamePos", c.m_vecModelNamePos);
              R::Triple(e, "modelCartPos", c.m_vecModelCartPos);
          })}},
        {"TaskPool",
         {X([](C& c, const XmlElement& e) { IdsInto(e, "LiveTaskIds", c.m_lstLiveTaskIds, false, false); }),
          I("TPItemID", &C::m_nTPItemID)}},
        {"MapLevel",
         {I("openlevel", &C::m_nOpenMapLevelLv), I("OpeID", &C::m_nMapLevelOpeID),
          X([](C& c, const XmlElement& e) { IdsInto(e, "DropItem", c.m_lstMapDropItem, true, false); }),
          T("Desc", &C::m_strMapLevelDesc), I("Count", &C::m_nInitWuLiangCount)}},
        {"SectPointIDs", {X([](C& c, const XmlElement& e) { IdsInto(e, "ID", c.m_lstSectPointIDs, true, false); })}},
        {"QiFu",
         {I("PreMap", &C::m_nQiFuPreMapID), T("UpEff", &C::m_strUpEff), T("NomalEff", &C::m_strNormalEff),
          T("DownEff", &C::m_strDownEff), T("DownEffEx", &C::m_strDownEffEx), T("HelpTitle", &C::m_strQiFuHelpTitle),
          T("HelpDesc", &C::m_strQiFuHelpDesc)}},
        {"Guild",
         {I("QuestID", &C::m_nGuildQuestID), I("FlyGuideID", &C::m_nFlyGuideID), I("Radius", &C::m_nGuideRadius),
          I("SkillOpeQuestID", &C::m_nSkillOpeQuestID), I("SkillGuideQuestID", &C::m_nSkillGuideQuestID)}},
        {"MainBattle", {I("questid", &C::m_nSpeedQuestID), I("UnlockDoubleMapID", &C::m_nUnlockDoubleMapID)}},
        {"System", {I("share", &C::m_nSystemShare), I("view", &C::m_nSystemView)}},
        {"task", {I("openlv", &C::m_nTaskOpenLevel)}},
        {"ProbePhotoLight", {F("fValue", &C::m_fUIPhotoLight)}},
        {"MapScale",
         {F("fMapBtnScale", &C::m_fMapBtnScale), F("fBigMapBtnScale", &C::m_fBigMapBtnScale),
          F("fBigMapScale", &C::m_fBigMapScale)}},
        {"scene",
         {I("boxresid", &C::m_nSceneBoxResID), I("bossboxresid", &C::m_nSceneBossBoxResID),
          I("NextMapExploreNeed", &C::m_nEntenNexpMapExploreNeed)}},
        {"LeaveSects", {I("ItemID", &C::m_nLeaveSectsItemID), I("taskid", &C::m_nSectsTaskID)}},
        {"Fish",
         {I("id", &C::m_nFishID), I("count", &C::m_nFishCount), I("rate", &C::m_nFishXiaChenRate),
          I("maxWait", &C::m_nFishWaitCount)}},
        {"Hunt",
         {I("id", &C::m_nTrapID), I("time", &C::m_nTrapTime), I("maxDist", &C::m_nMaxDist),
          I("minRandStep", &C::m_nMinRandStep), I("maxRandStep", &C::m_nMaxRandStep), I("moveStep", &C::m_nMoveStep)}},
        {"Injury",
         {I("RestoreTime", &C::m_nRestoreTime), I("Value", &C::m_nInjuryValue), I("Max", &C::m_nInjuryValueMax),
          I("SlowDown", &C::m_nSlowDownValue), F("SlowPer", &C::m_fSlowPer)}},
        {"Grow",
         {I("ZhangCao", &C::m_nCaoEffID), I("ShiFei", &C::m_nShiFeiEffID), I("ZhangChong", &C::m_nChongEffID),
          I("GanHan", &C::m_nGanHanEffID), I("DongWu", &C::m_nDongWuEffID)}},
        {"Hungry", {I("Time", &C::m_nHungryTime)}},
        {"LiveSkillOpen",
         {I("GrowQuestID", &C::m_nGrowQuestID), I("DiaoZhuoQuestID", &C::m_nDiaoZhuoQuestID),
          I("LianDanQuestID", &C::m_nLianDanQuestID), I("CookQuestID", &C::m_nCookQuestID),
          F("PerTime", &C::m_fPerTime), F("TotalProTime", &C::m_fTotalProTime), I("CookMaxCount", &C::m_nCookMaxCount),
          I("CaoItem", &C::m_nChuCaoItem), I("FeiItem", &C::m_nShiFeiItem), I("ChongItem", &C::m_nChuChongItem),
          I("ShuiItem", &C::m_nJiaoShuiItem), I("DongWuItem", &C::m_nQuGanDongWuItem),
          I("RemoveItem", &C::m_nRemoveItem), I("JiaoShuiDecTime", &C::m_nJiaoShuiDecTime),
          I("ShiFeiAddCount", &C::m_nShiFeiAddCount), I("NeedMatCount", &C::m_nNeedMatCount),
          F("LianDanTime", &C::m_fLianDanTime)}},
        {"Age", {I("Time", &C::m_nAgeTime), I("TaskID", &C::m_nAgeTaskID), I("Count", &C::m_nAgeCount)}},
        {"HeroLight", {F("Intensity", &C::m_fLightIntensify), F("Time", &C::m_fLightTime)}},
        {"MainView",
         {F("distance", &C::m_fViewDistance), I("radius", &C::m_nMonsterRadius), I("emptyResID", &C::m_nEmptyResID),
          I("monsterDis", &C::m_nMonsterDistance)}},
        {"MoveSpeed", {F("speed", &C::m_fRoleMoveSpeed)}},
        {"ManWang",
         {I("Level", &C::m_nManWangLevel), I("StartMapID", &C::m_nStartMapID), I("EndMapID", &C::m_nEndMapID),
          I("OpeID", &C::m_nManWangOpeID), I("FreeCount", &C::m_nManWangFreeCnt),
          I("VipAddCount", &C::m_nManWangVipAddCnt)}},
        {"NpcVisit",
         {I("VistLevel", &C::m_nNpcVistLevel), I("VisitToolLv", &C::m_nNpcVisitToolLv),
          I("NpcJiuID", &C::m_nVistNpcJiuID), I("NpcDanID", &C::m_nVistNpcDanID), I("VisitItem", &C::m_nVistItemID),
          I("VisitItemLv", &C::m_nVistItemLevel), I("VisitItemToolLv", &C::m_nVisitItemToolLv),
          I("VisitQuest", &C::m_nVisitItemQuest), I("VisitRewardQuality", &C::m_nVisitRwdQuality)}},
        {"ExportMap",
         {I("level", &C::m_nExportMapOpenLv), I("TaskID", &C::m_nExportMapTaskID), I("count", &C::m_nExportMapCount),
          I("ItemID", &C::m_nExpMapNeedItemID)}},
        {"PeachMap",
         {I("mapArena", &C::m_nPeachMapArenaID), I("PeachItemID", &C::m_nPeachMapNeedItemID),
          I("MaxCount", &C::m_nPeachMapMaxCount)}},
        {"TPRestore", {I("Var", &C::m_nTPVar), I("TPMax", &C::m_nTPMax)}},
        {"SeasonMap",
         {I("level", &C::m_nSeasonMapOpenLv), I("mapArena", &C::m_nSeasonMapArenaID),
          I("MaxCount", &C::m_nSeasonMapMaxCount), I("StartMapID", &C::m_nSeasonStartMapID)}},
        {"Water",
         {I("Time", &C::m_nWaterTime), I("Value", &C::m_nWaterValue), I("Max", &C::m_nWaterMax),
          I("ItemID", &C::m_nWaterItem), I("Init", &C::m_nWaterInitCount)}},
        {"MapTips", {I("quest", &C::m_nQuestMapTips)}},
        {"MapBoom", {I("Quest", &C::m_nBoomMapQuestID)}},

        // Activities.
        {"TreasureHouse", {X(ReadTreasureHouse)}},
        {"Tourn", {X(ReadTourn)}},
        {"Pet", {X(ReadPet)}},
        {"WStake", {X(ReadWStake)}},
        {"Cart",
         {I("level", &C::m_nCartOpenLevel), I("FreeCount", &C::m_nCartFreeCount),
          X([](C& c, const XmlElement& e) { StrictPairsInto(e, "AddQuality", c.m_dicAddCartQuality); }),
          I("ItemID", &C::m_nCartItemID),
          X([](C& c, const XmlElement& e) { StrictPairsInto(e, "FirstRate", c.m_dicCartFirstRate); }),
          I("SpeedTime", &C::m_nCartSpeedTime), F("DecCartScale", &C::m_fDecCartScale),
          I("BeFightCount", &C::m_nCartBeFightCount), I("BeFightVar", &C::m_nByBeFightVar),
          I("SpeedCount", &C::m_nCartSpeedCount), I("CartFightMax", &C::m_nCartFightMaxCount)}},
        {"pata",
         {I("openlv", &C::m_nOpenPaTaLv), I("taskid", &C::m_nPaTaTaskID), Pc("mutdec", &C::m_fMutDamDec),
          I("mapArena", &C::m_nPaTaMapArenaID), I("giftid", &C::m_nPaTaGiftTaskID)}},
        {"arena",
         {I("openlv", &C::m_nOpenArenaLv), I("refconsume", &C::m_nRefArenaConsumeMoney),
          I("taskid", &C::m_nArenaRewardQuestID), I("ScoreItemID", &C::m_nArenaScoreItemID)}},
        {"Rank",
         {I("FirstRank", &C::m_nFirstRankSilver), I("SecondRank", &C::m_nSecondRankSilver),
          I("ThirdRank", &C::m_nThirdRankSilver), I("RankSilver", &C::m_nRankSilver),
          I("RankSilverEx", &C::m_nRankSilverEx), I("MinRank", &C::m_nMinRankLevel), I("MaxRank", &C::m_nMaxRankLevel),
          I("LvelQuestID", &C::m_nTopRankQuestID_Lvel), I("SectQuestID", &C::m_nTopRankQuestID_Sect),
          I("MapQuestID", &C::m_nTopRankQuestID_Map), I("QuanQuestID", &C::m_nTopRankQuestID_Quan),
          I("DaoQuestID", &C::m_nTopRankQuestID_Dao), I("JianQuestID", &C::m_nTopRankQuestID_Jian),
          I("GunQuestID", &C::m_nTopRankQuestID_Gun), I("QiMenQuestID", &C::m_nTopRankQuestID_QiMen),
          I("NeiGongQuestID", &C::m_nTopRankQuestID_NeiGong), I("WaiGongQuestID", &C::m_nTopRankQuestID_WaiGong),
          I("PaTaQuestID", &C::m_nTopRankQuestID_PaTa)}},
        {"soloarena", {I("openlv", &C::m_nOpenSoloArenaLv), I("maxminute", &C::m_nSoloRewardMaxMinute)}},
        {"SigninDay", {I("quest7", &C::m_nSigninDayQuest7), I("day", &C::m_nSigninDay)}},
        {"FightMap", {I("PaTa", &C::m_nPaTaFightMapID), I("Arena", &C::m_nArenaFightMapID)}},
        {"TaskReward",
         {I("ItemID", &C::m_nXuanShNeedItemID), I("Count", &C::m_nXuanShNeedItemCnt),
          I("FreeCount", &C::m_nXuanShFreeCount)}},
        {"ResetTime", {X(ReadResetTime)}},
    };
    return elements;
}

}  // namespace

// Reads the elements in document order into this object without resetting it first. What is
// emptied is decided by the individual readers, so a repeated load replaces some lists and adds to
// others.
void CommonXML::LoadXML(const std::string* strText) {
    XmlSettingsReader::Load("common.xml", strText, [this](const XmlElement& root) {
        // An error thrown by a reader leaves this loop, so the elements after the bad one are not
        // read and the earlier ones stay applied.
        for (const XmlElement& element : root.Children()) ReadElement(element);
    });
    // Comes after Load has returned, so the hook runs when the members have already been written.
    SettingsHooks::PurchaseInfo();
}

void CommonXML::ReadElement(const XmlElement& element) {
    const auto& elements = Elements();
    const auto it = elements.find(element.Tag());
    // A tag that is not in the table is ignored without a message. A tag that occurs twice runs
    // its steps twice, and plain attributes then keep the values of the later element.
    if (it != elements.end()) Run(*this, element, it->second);
}

// ---- Getters --------------------------------------------------------------------------

namespace {

// Finds an item id by one of the record's values; the member pointer chooses which one, so four
// getters can share the scan. The first match in the map's own order wins, and 0 means no match.
int32_t MutItemID(const DictionaryView<int32_t, std::shared_ptr<CMutExpItem>>& map, int32_t CMutExpItem::*field,
                  int32_t nValue) {
    // A shared_ptr has no operator for member pointers, so the record is dereferenced first and
    // the field applied to the result.
    for (const auto& entry : map)
        if ((*entry.Value).*field == nValue) return entry.Value->m_nItemID;
    return 0;
}

// Returns another owner of the stored record, or null for an unknown id. A change made through the
// result shows up in later lookups.
std::shared_ptr<CMutExpItem> MutItem(const DictionaryView<int32_t, std::shared_ptr<CMutExpItem>>& map,
                                     int32_t nItemID) {
    const auto* item = map.Find(nItemID);
    return item ? *item : nullptr;
}

template <class T>
T ElementOr(const std::vector<T>& list, int32_t nIndex, T fallback) {
    // The negative test must precede the cast to size_t, which would turn -1 into a huge index. An
    // empty list gives the fallback for any index.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(list.size())) return fallback;
    return list[static_cast<size_t>(nIndex)];
}

}  // namespace

// Bands include their lower bound and exclude the upper one. With bands 0 to 10 worth 5 and 10 to
// 30 worth 0, a rate of 10 misses the first, hits the second, and falls back to the first band's 5
// because that count is not positive.
int32_t CommonXML::GetWishDiamondCount(int32_t nRate) const {
    for (const SWishDiamondRate& rate : m_lstWishDiamondRate) {
        if (rate.nMinPer <= nRate && rate.nMaxPer > nRate) {
            if (rate.nRewardCount > 0) return rate.nRewardCount;
            break;
        }
    }
    // Reached when no band holds the rate or the matching one has no positive count. The emptiness
    // test protects front(), which is undefined on an empty vector.
    return m_lstWishDiamondRate.empty() ? 0 : m_lstWishDiamondRate.front().nRewardCount;
}

int32_t CommonXML::GetDoneRewardRate(int32_t nMaterialID) const {
    const int32_t* rate = m_mapDoneRewardRate.Find(nMaterialID);
    return rate ? *rate : 0;
}

std::shared_ptr<CMutExpItem> CommonXML::GetMutExpItem(int32_t nItemID) const {
    return MutItem(m_dicMutExpItem, nItemID);
}

std::shared_ptr<CMutExpItem> CommonXML::GetMutLiLianExpItem(int32_t nItemID) const {
    return MutItem(m_dicMutLiLianExpItem, nItemID);
}

// The reverse of GetMutExpItem: from hold time to item id. If several items share the hold time,
// the first one met in the map is returned.
int32_t CommonXML::GetMutExpItemID(int32_t nHoldTime) const {
    return MutItemID(m_dicMutExpItem, &CMutExpItem::m_nHoldTime, nHoldTime);
}

int32_t CommonXML::GetMutLiLianExpItemID(int32_t nHoldTime) const {
    return MutItemID(m_dicMutLiLianExpItem, &CMutExpItem::m_nHoldTime, nHoldTime);
}

// Same scan as GetMutExpItemID, but it compares m_nMutExp, which ReadMutItems fills from the
// "MutRate" attribute.
int32_t CommonXML::GetMutExpItemIDByMut(int32_t nMut) const {
    return MutItemID(m_dicMutExpItem, &CMutExpItem::m_nMutExp, nMut);
}

int32_t CommonXML::GetMutLiLianExpItemIDByMut(int32_t nMut) const {
    return MutItemID(m_dicMutLiLianExpItem, &CMutExpItem::m_nMutExp, nMut);
}

float CommonXML::GetCharAttrValue1(enumCharAttr eType) const {
    const std::vector<float>* values = m_dicAttr.Find(eType);
    // Covers a type without an entry as well as an empty list. The caller gets 0, which a
    // configured value can also be, so the log line is what tells the two apart.
    if (!values || values->empty()) {
        DebugCustom::LogError("CharAttr 基础配置数据1，读取失败! Type =" + EnumCharAttrName(eType));
        return 0.0f;
    }
    return (*values)[0];
}

float CommonXML::GetCharAttrValue2(enumCharAttr eType) const {
    const std::vector<float>* values = m_dicAttr.Find(eType);
    // Two entries are needed because index 1 is read below; a list with one value would satisfy
    // GetCharAttrValue1 but not this getter.
    if (!values || values->size() < 2) {
        DebugCustom::LogError("CharAttr 基础配置数据2，读取失败! Type = " + EnumCharAttrName(eType));
        return 0.0f;
    }
    return (*values)[1];
}

std::shared_ptr<CTransferInfo> CommonXML::GetTransferInfo(int32_t nIndex) const {
    // An empty table gives null without a log line, so calls made before any transfer data is
    // loaded stay quiet. A missing index in a filled table is logged below.
    if (m_dicTransfer.Count() == 0) return nullptr;
    if (const auto* info = m_dicTransfer.Find(nIndex)) return *info;
    DebugCustom::LogError("No Find The TransferInfo nIndex=" + IntToString(nIndex));
    return nullptr;
}

// Returns the value of the last step reached. With steps 10 to 2 and 20 to 3, level 5 gives 1,
// level 15 gives 2 and level 20 gives 3.
int32_t CommonXML::GetMaxFightHero(int32_t nLevel) const {
    int32_t value = 1;
    for (const SMaxFightHero& step : m_dicMaxFightHero) {
        // Stopping here relies on steps sorted by rising level; a low step placed after a higher
        // one would be missed.
        if (step.nLevel > nLevel) break;
        value = step.nValue;
    }
    return value;
}

// Looks up GetMaxFightHero the other way round: the level at which a value is reached. With steps
// 10 to 2 and 20 to 3, asking for 3 gives 20, and a value that no step has gives level 1.
int32_t CommonXML::GetFightHeroLevel(int32_t nIndex) const {
    for (const SMaxFightHero& step : m_dicMaxFightHero)
        if (step.nValue == nIndex) return step.nLevel;
    return 1;
}

int32_t CommonXML::GetItemByFightSpeed(int32_t nSpeed) const {
    const auto* cfg = m_dicFightSpeedCfg.Find(nSpeed);
    return cfg ? (*cfg)->nItemID : 0;
}

// The outputs are left untouched when the index is out of range, so the caller must set them
// beforehand to recognise that case.
void CommonXML::GetCustomItemID(int32_t nIndex, int32_t& nItemID, int32_t& nCount) const {
    if (nIndex < 0 || nIndex >= m_dicCustomNeedItem.Count()) return;
    int32_t i = 0;
    // The map is keyed by item id and not by position, so the entry is reached by counting. What
    // index 0 means therefore depends on the map's iteration order.
    for (const auto& entry : m_dicCustomNeedItem) {
        if (i++ == nIndex) {
            nItemID = entry.Key;
            nCount = entry.Value;
            return;
        }
    }
}

std::optional<std::vector<int32_t>> CommonXML::GetTuPoItemIDs() const {
    // An empty table is reported as no value, so a list that is returned has at least one id. The
    // matching numbers come from GetTuPoTime.
    if (m_dicTuPoItemIDs.Count() == 0) return std::nullopt;
    std::vector<int32_t> ids;
    for (const auto& entry : m_dicTuPoItemIDs) ids.push_back(entry.Key);
    return ids;
}

int32_t CommonXML::GetTuPoTime(int32_t nItemID) const {
    const int32_t* time = m_dicTuPoItemIDs.Find(nItemID);
    return time ? *time : 0;
}

// The index counts from 0 in the order of the list; an index outside it gives 0, the same as a
// configured level of 0.
int32_t CommonXML::GetSkillOpenLv(int32_t nSkillIndex) const { return ElementOr(m_lstSkillOpenLv, nSkillIndex, 0); }

int32_t CommonXML::GetFateLockLevel(int32_t nIndex) const { return ElementOr(m_lstFateLockLevel, nIndex, 0); }

// Types are 1 for monster, 2 for boss and 3 for box. GetFateSceneID uses the same numbers, so a
// new type has to be added to both.
int32_t CommonXML::GetFateTranType(int32_t nType) const {
    switch (nType) {
        case 1: return m_nFateMonsterResID;
        case 2: return m_nFateBossResID;
        case 3: return m_nFateBoxResID;
        default: return 0;
    }
}

int32_t CommonXML::GetFateSceneID(int32_t nType) const {
    switch (nType) {
        case 1: return m_nFateMonsterSceneID;
        case 2: return m_nFateBossSceneID;
        case 3: return m_nFateBoxSceneID;
        default: return 0;
    }
}

bool CommonXML::IsCanOpenAdventure() const {
    const std::optional<int32_t> level = SettingsHooks::MainHeroLevel();
    // The empty test stands first so that the level is not dereferenced when there is none; that
    // case answers false. OpenAdventure is asked just when this test has passed.
    if (!level || *level < m_nAddPointOpenLevel) return false;
    return SettingsHooks::OpenAdventure();
}

// Unlike the other list getters, an index outside the list falls back to the configured
// m_nResID_Role, so the caller still gets the general role resource.
int32_t CommonXML::GetRoleResID(int32_t nIndex) const { return ElementOr(m_lstRoleResID, nIndex, m_nResID_Role); }

// Returns a map by value, so changes the caller makes do not reach the settings.
DictionaryView<int32_t, float> CommonXML::GetCollectDecItemInfo(int32_t nType) const {
    const auto* items = m_dicCollectDecTime.Find(nType);
    return items ? *items : DictionaryView<int32_t, float>();
}

// Gives the item that answers a grow event. GetGrowEventType holds the same five pairs in the
// other direction, so a change to one has to be made in the other.
int32_t CommonXML::GetGrowNeedItem(int32_t type) const {
    switch (type) {
        case eGrowEvent_Cao: return m_nChuCaoItem;
        case eGrowEvent_ShiFei: return m_nShiFeiItem;
        case eGrowEvent_Chong: return m_nChuChongItem;
        case eGrowEvent_GanHan: return m_nJiaoShuiItem;
        case eGrowEvent_DongWu: return m_nQuGanDongWuItem;
        default: return 0;
    }
}

std::vector<int32_t> CommonXML::GetGrowNeedList() const {
    return {m_nRemoveItem, m_nChuChongItem, m_nJiaoShuiItem, m_nShiFeiItem};
}

bool CommonXML::IsGrowOpeItem(int32_t nItemID) const {
    // m_nRemoveItem counts as an operation item but belongs to no event, so GetGrowEventType gives
    // 0 for it unless it shares its id with one of the other five.
    for (int32_t id :
         {m_nRemoveItem, m_nJiaoShuiItem, m_nChuCaoItem, m_nChuChongItem, m_nShiFeiItem, m_nQuGanDongWuItem})
        if (id == nItemID) return true;
    return false;
}

// The tests run in a fixed order, so if two items are configured with the same id, the earlier
// line decides the event.
int32_t CommonXML::GetGrowEventType(int32_t nItemID) const {
    if (nItemID == m_nChuCaoItem) return eGrowEvent_Cao;
    if (nItemID == m_nShiFeiItem) return eGrowEvent_ShiFei;
    if (nItemID == m_nChuChongItem) return eGrowEvent_Chong;
    if (nItemID == m_nJiaoShuiItem) return eGrowEvent_GanHan;
    if (nItemID == m_nQuGanDongWuItem) return eGrowEvent_DongWu;
    return 0;
}

bool CommonXML::IsLiveQuest(int32_t nQuestID) const {
    // A linear search for an exact match; with nothing loaded the list is empty and the answer is
    // false.
    return std::find(m_lstLiveTaskIds.begin(), m_lstLiveTaskIds.end(), nQuestID) != m_lstLiveTaskIds.end();
}

bool CommonXML::IsSectPoint(int32_t nID) const {
    return std::find(m_lstSectPointIDs.begin(), m_lstSectPointIDs.end(), nID) != m_lstSectPointIDs.end();
}

// The start map belongs to the range and the end map does not: with 100 and 110, ids 100 to 109
// are true and 110 is false. A start of 0 or less, or an end not above the start, makes the answer
// false for any id.
bool CommonXML::IsManWang(int32_t nID) const {
    if (m_nStartMapID <= 0 || nID < m_nStartMapID) return false;
    return m_nStartMapID < m_nEndMapID && m_nEndMapID > 0 && nID < m_nEndMapID;
}

platform::Vector3 CommonXML::GetModelDir(int32_t nIndex) const {
    // An index outside the list gives a value-initialised vector. Indexes count the pieces that
    // ReadModelDir accepted, not the pieces written in the file.
    return ElementOr(m_lstModelDir, nIndex, platform::Vector3{});
}

int32_t CommonXML::GetRankReward(int32_t nRankIndex) const {
    if (nRankIndex < 1 || nRankIndex > 100) return 0;
    // Ranks 1 to 3 leave here, so the configured minimum and maximum have no influence on them.
    switch (nRankIndex) {
        case 1: return m_nFirstRankSilver;
        case 2: return m_nSecondRankSilver;
        case 3: return m_nThirdRankSilver;
        default: break;
    }
    // The minimum is included and the maximum is not. With 4 and 11, rank 10 gives m_nRankSilver,
    // ranks 11 to 100 give m_nRankSilverEx and rank 101 has already returned 0. A rank below the
    // minimum also ends at 0.
    if (nRankIndex >= m_nMinRankLevel && nRankIndex < m_nMaxRankLevel) return m_nRankSilver;
    if (nRankIndex >= m_nMaxRankLevel) return m_nRankSilverEx;
    return 0;
}

// Selects the boxes with a positive exchange score, in list order. The vector is new, but its
// pointers lead to the boxes in m_sTHouseCfg, so editing one changes the settings.
std::vector<std::shared_ptr<STHouseBoxCfg>> CommonXML::GetThouseExchangeList() const {
    std::vector<std::shared_ptr<STHouseBoxCfg>> boxes;
    for (const auto& box : m_sTHouseCfg.sBox)
        if (box->nExChangeNeedScore > 0) boxes.push_back(box);
    return boxes;
}

int32_t CommonXML::GetTreasureDigBoxModelID(int32_t nBoxID) const {
    const auto box = m_sTHouseCfg.GetBoxCfg(nBoxID);
    // An unknown box id gives a null pointer and so model 0, which a box configured with model 0
    // would also return.
    return box ? box->nModelID : 0;
}

// Instantiates the singleton's members for CommonXML in this translation unit.
template class StaticInstance<CommonXML>;

}  // namespace tolvane
