/*
 * Sample records and messages for exercising the wire framework. Each type describes itself
 * through a static Wire list, which ties JSON keys to members, or a static Binary layout, which
 * lists members in byte order. The templates WireRecord, ServerJsonMsg and their siblings take the
 * type itself as an argument and work from that description. A derived type names its parent as a
 * further argument and lists only what it adds. Some records also supply hooks or conversion
 * functions for what a list can't express.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/WireMessage.h"
#include "messages/WireRecord.h"

// Small records in the shapes the catalogue uses, one or two per rule of the
// framework. CUpdateHeroHP is the hero hit-point record both sides send.
namespace tolvane::test {

using namespace wire;

struct CUpdateHeroHP : WireRecord<CUpdateHeroHP> {
    int64_t m_lOnlyID = 0;
    int32_t m_nHP = 0;

    // Declaring the two-argument constructor suppresses the implicit default one, and Holder needs
    // it for its plain sAlways member.
    CUpdateHeroHP() = default;
    CUpdateHeroHP(int64_t id, int32_t hp) : m_lOnlyID(id), m_nHP(hp) {}

    // Static because the list holds member pointers and no values, so one description serves every
    // object of the type.
    static constexpr auto Wire() {
        using S = CUpdateHeroHP;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2HP", &S::m_nHP));
    }
};

// A base record and a record derived from it whose keys share digits.
struct FightHead : WireRecord<FightHead> {
    bool bMonster = false;
    bool bWin = false;
    std::string strCharName;

    static constexpr auto Wire() {
        using S = FightHead;
        // The listing deliberately starts with 4CE, so the position in the list and the digit in
        // the key disagree.
        return Fields(Text("4CE", &S::strCharName), Text("1MR", &S::bMonster), Text("2WN", &S::bWin));
    }
};

// Its 2SE and the base's 2WN both start with 2, so only the whole key identifies a property. The
// list below holds the two added fields; the base keeps its own.
struct FightHeadEx : WireRecord<FightHeadEx, FightHead> {
    std::string szSrcCharName;
    int32_t nRound = 0;

    static constexpr auto Wire() {
        using S = FightHeadEx;
        return Fields(Text("6RD", &S::nRound), Text("2SE", &S::szSrcCharName));
    }
};

// A derived record that adds nothing.
struct FightHeadPlain : WireRecord<FightHeadPlain, FightHead> {
    // No Wire list names this field, so it has no JSON property.
    int32_t nLocalOnly = 0;
};

struct ItemProperty : WireRecord<ItemProperty> {
    int32_t nProType = 0;
    int32_t nProValue = 0;

    static constexpr auto Wire() {
        using S = ItemProperty;
        return Fields(Text("1PE", &S::nProType), Text("2PE", &S::nProValue));
    }
};

// Orders that differ from the key digits, and two properties sharing one Order.
struct OrderedItem : WireRecord<OrderedItem> {
    int32_t nItemLevel = 0;
    std::vector<ItemProperty> lstBasePro;
    uint16_t ustItemID = 0;
    int32_t ustItemCount = 0;
    std::vector<int32_t> lstHole;
    bool bLock = false;
    bool bShared = false;

    static constexpr auto Wire() {
        using S = OrderedItem;
        // Sorted by Order this gives 10IL, 11BO, 1ID, 2IT, then 14HE. 14HE and 15LK set no Order
        // of their own, so 9LK, moved to 15, ties with 15LK.
        return Fields(Text("1ID", &S::ustItemID).Order(5), Text("2IT", &S::ustItemCount).Order(6),
                      Text("10IL", &S::nItemLevel).Order(1), Records("11BO", &S::lstBasePro).Order(2),
                      Numbers("14HE", &S::lstHole), Text("9LK", &S::bShared).Order(15), Text("15LK", &S::bLock));
    }
};

// Every kind of value left unset, and a field whose constructor default does
// not survive a decode.
struct Defaults : WireRecord<Defaults> {
    // Can be unset, which a plain string such as szName below cannot; there a missing text and an
    // empty one look the same.
    OptionalText szNote;
    // Starts at -1 so that an object never decoded can be told from one whose body lacked 2CT.
    int32_t nCount = -1;
    std::vector<int32_t> lstValue;
    std::optional<ItemProperty> sProperty;
    std::string szName;
    float fSpeed = 0;
    int32_t nRaw = 0;

    static constexpr auto Wire() {
        using S = Defaults;
        // 7RW is a bare JSON number while the Text entries are quoted. 8UD is a known key with no
        // member behind it.
        return Fields(Text("1NE", &S::szNote), Text("2CT", &S::nCount), Numbers("3VE", &S::lstValue),
                      Record("4PY", &S::sProperty), Text("5NE", &S::szName), Text("6SD", &S::fSpeed),
                      Number("7RW", &S::nRaw), Unused("8UD"));
    }
};

// The three rules of a nested record.
struct Holder : WireRecord<Holder> {
    // All four fields have the same record type, so differences between them after a decode come
    // only from the rule on each property.
    std::optional<CUpdateHeroHP> sRequired;
    std::optional<CUpdateHeroHP> sCreated;
    std::optional<CUpdateHeroHP> sOptional;
    // Not optional, so code may read it without a presence check, but it cannot tell whether 4AL
    // was in the body.
    CUpdateHeroHP sAlways;

    static constexpr auto Wire() {
        using S = Holder;
        // Without 1RQ the decode fails. Without 2CR a record is made, and without 3OP the field
        // stays unset.
        return Fields(Record("1RQ", &S::sRequired).Required(), Record("2CR", &S::sCreated).CreateWhenAbsent(),
                      Record("3OP", &S::sOptional), Record("4AL", &S::sAlways));
    }
};

// Fixed arrays, capped and filtered lists, number and text arrays.
struct Arrays : WireRecord<Arrays> {
    // For example, 1,2,3,4 leaves 1,2,3.
    std::array<int32_t, 3> nKeep{};                 // truncates
    // A ninth entry fails the decode instead of being dropped. Zeroing matters when an object is
    // decoded twice: a shorter second array would otherwise leave old values in the tail.
    std::array<int32_t, 8> vBaseAttr{};             // a longer array fails; zeroed each decode
    // A wire value of 150 becomes 1.5.
    std::array<float, 3> nRate{};                   // hundredths
    std::array<bool, 3> bFlags{};                   // flag texts
    std::vector<int32_t> vNeed;                     // first 6, only > 0
    std::vector<int64_t> lstDel;                    // decimal texts, only > 0
    std::vector<int64_t> lstStrict;                 // strict decimal texts
    // Decoding 1 and then 2 into the same object leaves 1,2, so a caller that reuses the object
    // must clear the list itself.
    std::vector<int32_t> vAppend;                   // not emptied first
    std::optional<std::vector<int64_t>> nDel;       // unset when missing
    std::optional<std::vector<int32_t>> nMaterial;  // five zeros when missing

    static constexpr auto Wire() {
        using S = Arrays;
        // Numbers entries are bare JSON numbers and Texts entries are quoted. The calls chained
        // after them change how that one property is read.
        return Fields(Numbers("1KP", &S::nKeep), Texts("2BR", &S::vBaseAttr).FailWhenLonger().Fresh(),
                      Numbers("3RE", &S::nRate).Scale(100), Texts("4FS", &S::bFlags),
                      Numbers("5NT", &S::vNeed).Cap(6).KeepPositive(), Texts("6DD", &S::lstDel).KeepPositive(),
                      Texts("7MD", &S::lstStrict).Strict(), Numbers("8AP", &S::vAppend).Append(),
                      Numbers("9DD", &S::nDel), Numbers("10ML", &S::nMaterial).CreateWhenAbsent(5));
    }
};

// JSON-number properties of narrower or boolean fields.
struct Step : WireRecord<Step> {
    int32_t nFightTime = 0;
    bool bNeedDoubleHit = false;
    // NonZero makes -1 true. bNeedDoubleHit above names no rule and so follows the default one.
    bool bAny = false;
    int16_t nDamCount = 0;
    // An 8-bit number despite its prefix, so a value such as 2 is kept and not reduced to true.
    uint8_t bMiss = 0;
    // Being optional, it separates "never sent" from five cooldowns that are all 0.
    std::optional<std::array<int32_t, 5>> sHeroCDTime;  // only once received

    static constexpr auto Wire() {
        using S = Step;
        return Fields(Number("1FE", &S::nFightTime), Number("3NT", &S::bNeedDoubleHit),
                      Number("4AY", &S::bAny).BoolWhen(BoolRule::NonZero), Number("5DT", &S::nDamCount),
                      Number("6MS", &S::bMiss), Numbers("14HE", &S::sHeroCDTime));
    }
};

// Entry type for all the lists in RecordLists, which therefore differ only in their rules.
struct Collect : WireRecord<Collect> {
    int32_t nCollectID = 0;
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = Collect;
        return Fields(Text("1CD", &S::nCollectID), Text("2CT", &S::nCount));
    }
};

// Arrays of records with each null-entry rule, filters, caps and keys.
struct RecordLists : WireRecord<RecordLists> {
    std::vector<Collect> lstSkip;
    std::vector<Collect> lstFail;
    // The entries are optional so that a null can keep its place. With a null between two records
    // this list has three entries, the middle one unset, where lstSkip has two.
    std::vector<std::optional<Collect>> vecKeep;
    // The cap counts entries before the filter runs. Ids 0,3,0,4,0,9 give 3 and 4: the 9 is sixth
    // and is never considered.
    std::vector<Collect> lstPositive;             // first 5 converted, id > 0 kept
    std::optional<std::vector<Collect>> lstBuff;  // unset unless the array has entries
    // The key is taken from each entry's own nCollectID, so the array itself carries no separate
    // keys.
    DictionaryView<int32_t, Collect> dicByID;
    std::array<Collect, 3> vSlots{};

    static constexpr auto Wire() {
        using S = RecordLists;
        return Fields(Records("1SK", &S::lstSkip), Records("2FL", &S::lstFail).OnNull(NullEntries::Fail),
                      Records("3KP", &S::vecKeep),
                      Records("4PS", &S::lstPositive).Cap(5).KeepIf([](const Collect& c) { return c.nCollectID > 0; }),
                      Records("5BF", &S::lstBuff).AbsentIfEmptyArray(),
                      Records("6DC", &S::dicByID).KeyedBy(&Collect::nCollectID), Records("7SL", &S::vSlots));
    }
};

// A plain struct without a Wire list: it is filled from the two halves of a pair, not from named
// properties.
struct Reward {
    int32_t nItemID = 0;
    int32_t nCount = 0;
};

// Pair arrays into dictionaries and into lists of two-field records.
struct Pairs : WireRecord<Pairs> {
    DictionaryView<int32_t, int32_t> mapShop;
    DictionaryView<int64_t, bool> dicTaskNpc;
    DictionaryView<int32_t, bool> dicDone;
    DictionaryView<int32_t, float> mapStrengthen;
    DictionaryView<int32_t, int32_t> dicLast;
    // Fixed at 50 slots, while lstReward below takes its length from the data.
    std::array<Reward, 50> vBag{};
    std::vector<Reward> lstReward;

    static constexpr auto Wire() {
        using S = Pairs;
        // The two bool rules differ on negatives: -1 is false under Positive and true under
        // NonZero. Scale turns 250 into 2.5, and KeepLast lets a later value replace an earlier
        // one for the same key. Into names the member for the first and then the second half of a
        // pair.
        return Fields(NumberPairs("1AS", &S::mapShop), TextPairs("2TC", &S::dicTaskNpc).ValueWhen(BoolRule::Positive),
                      NumberPairs("3DE", &S::dicDone).ValueWhen(BoolRule::NonZero),
                      NumberPairs("4SL", &S::mapStrengthen).Scale(100),
                      NumberPairs("5LT", &S::dicLast).OnRepeatedKey(RepeatedKey::KeepLast),
                      NumberPairs("6WG", &S::vBag).Into(&Reward::nItemID, &Reward::nCount),
                      NumberPairs("7RW", &S::lstReward).Into(&Reward::nItemID, &Reward::nCount));
    }
};

// Hooks: a derived field, a conversion that can fail, preparation before writing.
struct Hooked : WireRecord<Hooked> {
    int32_t nBuffCount = 0;
    std::vector<int32_t> lstRaw;
    DictionaryView<int32_t, int32_t> dicBuffID;
    int32_t nTotal = 0;  // not on the wire
    // The decoded value does not survive writing, because BeforeWriteJson overwrites it.
    int32_t nSent = 0;

    static constexpr auto Wire() {
        using S = Hooked;
        return Fields(Text("2BT", &S::nBuffCount), Numbers("3BF", &S::lstRaw), Text("4ST", &S::nSent));
    }
    // At most nBuffCount pairs of the raw array; a repeated map id fails.
    bool AfterInitJson(DecodeError& error) {
        // Emptied first, or decoding the same object again would find its earlier ids and report
        // them as repeated.
        dicBuffID.Clear();
        // i / 2 is the number of the pair. With 7,1,8,2,9 and a count of 5, two pairs are added
        // and the lone 9 is ignored; with a count of 1 only 7 is added. A zero or negative count
        // adds nothing. Writing i + 1 < size also avoids the unsigned wrap that size - 1 has on an
        // empty array.
        for (std::size_t i = 0; i + 1 < lstRaw.size() && static_cast<int32_t>(i / 2) < nBuffCount; i += 2) {
            if (dicBuffID.ContainsKey(lstRaw[i])) {
                error.reason = "repeated map id";
                // Pairs added before the repeat stay in the dictionary, so its contents mean
                // nothing after a failure.
                return false;
            }
            dicBuffID.Add(lstRaw[i], lstRaw[i + 1]);
        }
        return true;
    }
    // Changes the object itself, not a copy: a count of 3 leaves nSent at 30 after writing.
    void BeforeWriteJson() { nSent = nBuffCount * 10; }
};

struct HookedEx : WireRecord<HookedEx, Hooked> {
    // -1 means the hook below has not run; a decode with no pairs gives 0.
    int32_t nSeen = -1;
    // The inner record is a Hooked with its own dictionary, separate from the one this type
    // inherits.
    std::optional<Hooked> sInner;

    static constexpr auto Wire() {
        using S = HookedEx;
        return Fields(Record("9IN", &S::sInner));
    }
    // Counts what the base's hook has put into dicBuffID, so it depends on that hook running
    // first. Returning void, it has no way to fail the decode.
    void AfterInitJson() { nSeen = static_cast<int32_t>(dicBuffID.Count()); }
};

// A derived record whose conversion leaves the base's members alone.
struct HookedOwn : WireRecord<HookedOwn, Hooked, BaseRead::Ignore> {
    int32_t nRound = 0;

    static constexpr auto Wire() {
        using S = HookedOwn;
        return Fields(Text("6RD", &S::nRound));
    }
};

// A property with its own conversion: at most four (index, value) pairs are
// written, the array sized for every entry, the rest zeros.
struct SkillPro {
    int32_t m_nProIndex = 0;
    int32_t m_nProValue = 0;
};
// The three static functions below cover the property being present, being written and being
// missing.
struct CustomSkill : WireRecord<CustomSkill> {
    int64_t lOnlyID = 0;
    std::vector<SkillPro> lstAddPro;

    static platform::JsonCursor ReadAddPro(CustomSkill& s, platform::JsonCursor c, DecodeError& e) {
        // Cleared before anything can return, and refilled only after the closing bracket is seen.
        // A broken array therefore leaves an empty list, never half of one.
        s.lstAddPro.clear();
        // Anything but an array holds no pairs.
        if (c.Peek() != '[') return detail::SkipValue(c, e);
        std::vector<int32_t> flat;
        c = c.Next();
        // An empty array needs its own exit because the loop expects a number before it looks for
        // a separator.
        if (c.Peek() == ']') return c.Next();
        for (;;) {
            int32_t x = 0;
            c = detail::ReadNumberValue(c, x, BoolRule::Default, 1, e);
            // Checked before the push, so a number that could not be read never enters the list.
            if (c.Failed()) return c;
            flat.push_back(x);
            const char sep = c.Peek();
            c = c.Next();
            // The cursor has already stepped past the bracket here, so the caller continues right
            // after the array.
            if (sep == ']') break;
            if (sep != ',') return detail::Malformed(e);
        }
        // 5,100,6 gives the single pair (5, 100); the odd number at the end is dropped.
        for (std::size_t i = 0; i + 1 < flat.size(); i += 2) s.lstAddPro.push_back({flat[i], flat[i + 1]});
        return c;
    }
    static void WriteAddPro(const CustomSkill& s, platform::JsonWriter& w) {
        // Writes null for no pairs, which the reader turns back into an empty list.
        if (s.lstAddPro.empty()) {
            w.Null();
            return;
        }
        w.BeginArray();
        for (std::size_t i = 0; i < s.lstAddPro.size(); ++i) {
            // Six pairs produce twelve numbers, the last four of them 0. Reading that back gives
            // six pairs, two of them zeros, so more than four pairs do not survive a round trip.
            w.Int64(i < 4 ? s.lstAddPro[i].m_nProIndex : 0);
            w.Int64(i < 4 ? s.lstAddPro[i].m_nProValue : 0);
        }
        w.EndArray();
    }
    // Returning true makes absence acceptable, and clearing drops pairs left from an earlier
    // decode.
    static bool MissingAddPro(CustomSkill& s, DecodeError&) {
        s.lstAddPro.clear();
        return true;
    }

    static constexpr auto Wire() {
        using S = CustomSkill;
        return Fields(Text("1OD", &S::lOnlyID), Custom("23AO", &S::ReadAddPro, &S::WriteAddPro, &S::MissingAddPro));
    }
};

// Three levels, for the path of a nested failure.
struct Level2 : WireRecord<Level2> {
    std::array<int32_t, 2> vTwo{};
    static constexpr auto Wire() {
        using S = Level2;
        // Three numbers here fail the decode at the deepest point, below 1DA and an entry of 2LS.
        return Fields(Numbers("3NB", &S::vTwo).FailWhenLonger());
    }
};
struct Level1 : WireRecord<Level1> {
    std::vector<Level2> lstLevel;
    static constexpr auto Wire() {
        using S = Level1;
        return Fields(Records("2LS", &S::lstLevel));
    }
};
struct Level0 : WireRecord<Level0> {
    std::optional<Level1> sData;
    static constexpr auto Wire() {
        using S = Level0;
        return Fields(Record("1DA", &S::sData));
    }
};

// ---- Binary layouts ----

struct FightResult : WireRecord<FightResult> {
    int32_t nTargetPos = 0;
    int32_t nTargetValue = 0;
    uint8_t bMiss = 0;
    uint8_t bWard = 0;
    bool bCriticalHit = false;
    int16_t ustTrickID = 0;
    bool bStrike = false;
    int32_t nTargetHP = 0;

    static constexpr auto Binary() {
        using S = FightResult;
        // Fields are packed without padding: ustTrickID takes bytes 11 and 12 right after three
        // single bytes, and the record is 18 bytes long.
        return bin::Layout(bin::Field(&S::nTargetPos), bin::Field(&S::nTargetValue), bin::Field(&S::bMiss),
                           bin::Field(&S::bWard), bin::Field(&S::bCriticalHit), bin::Field(&S::ustTrickID),
                           bin::Field(&S::bStrike), bin::Field(&S::nTargetHP));
    }
};

// Every kind of binary field once.
struct AllKinds : WireRecord<AllKinds> {
    int8_t i8 = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float f = 0;
    bool b = false;
    std::string szName;
    std::array<uint8_t, 4> byKey{};
    std::array<int64_t, 2> vIDs{};
    std::array<bool, 3> bSlots{};
    FightResult sResult;
    // A vector, but the layout fixes it at two entries, so its length is not read from the data.
    std::vector<FightResult> vResults;

    static constexpr auto Binary() {
        using S = AllKinds;
        // The order of this list is the byte order, and the ten scalars alone take 35 bytes. Skip
        // has no member; it only steps over bytes.
        return bin::Layout(bin::Field(&S::i8), bin::Field(&S::u8), bin::Field(&S::i16), bin::Field(&S::u16),
                           bin::Field(&S::i32), bin::Field(&S::u32), bin::Field(&S::i64), bin::Field(&S::u64),
                           bin::Field(&S::f), bin::Field(&S::b), bin::Text<8>(&S::szName), bin::Bytes<4>(&S::byKey),
                           bin::Skip<3>(), bin::Field(&S::vIDs), bin::Field(&S::bSlots), bin::Field(&S::sResult),
                           bin::Array<2>(&S::vResults));
    }
};

struct AllKindsEx : WireRecord<AllKindsEx, AllKinds> {
    // The only field listed here; the others come from the layout of AllKinds.
    int32_t nTail = 0;
    static constexpr auto Binary() {
        using S = AllKindsEx;
        return bin::Layout(bin::Field(&S::nTail));
    }
};

// A compressed block: its byte count, then the bytes.
struct CompressData : WireRecord<CompressData> {
    int32_t nComLength = 0;
    int32_t nDataLength = 0;
    std::vector<uint8_t> m_nDataInfo;

    static constexpr auto Binary() {
        using S = CompressData;
        // nComLength has to come before the bytes it counts, because it must be known when they
        // are read. nDataLength plays no part in that count.
        return bin::Layout(bin::Field(&S::nComLength), bin::Field(&S::nDataLength),
                           bin::BytesCountedBy(&S::nComLength, &S::m_nDataInfo));
    }
};

// A server switch with a filler text up to the end of the message.
class ControlMsg : public ServerBinaryMsg<ControlMsg, 2674> {
public:
    int16_t stWorkType = 0;
    int16_t stOpenResServer = 0;
    int32_t nRand1 = 0;
    bool bNotChinaIP = false;
    std::string strRand;

    static constexpr auto Binary() {
        using S = ControlMsg;
        // The fixed part is 2 + 2 + 4 + 1 + 3 = 12 bytes, so the text starts at offset 12.
        // RestText takes all that remains, which is why nothing can follow it.
        return bin::Layout(bin::Field(&S::stWorkType), bin::Field(&S::stOpenResServer), bin::Field(&S::nRand1),
                           bin::Field(&S::bNotChinaIP), bin::Skip<3>(), bin::RestText(&S::strRand));
    }
};

// The binary form of one arena hero unit: 657 bytes.
struct ArenaHeroBinary : WireRecord<ArenaHeroBinary> {
    // Only the id starts at -1, so a unit that was never filled differs from one with id 0.
    int32_t nHeroID = -1, nQuality = 0, nLevel = 0, nPosition = 0;
    std::array<int32_t, 36> vAttr{};
    std::array<int64_t, 5> vSkillID{};
    int32_t nJiNengJiaCheng = 0, nHP = 0, nTempFightTime = 0;
    std::array<int32_t, 3> nExtraAtt{};
    std::array<float, 3> nExtraAttPer{};
    std::array<int32_t, 3> nExtraDef{};
    std::array<float, 3> nExtraDefPer{};
    std::array<int32_t, 3> nExtraDamage{};
    std::array<float, 3> nExtraDamPer{};
    std::array<int32_t, 3> nExtraHit{};
    std::array<float, 3> nExtraHitPer{};
    std::array<int32_t, 3> nExtraCrit{};
    std::array<float, 3> nExtraCritPer{};
    std::array<int32_t, 3> nExtraWard{};
    std::array<float, 3> nExtraWardPer{};
    std::array<int32_t, 3> nExtraDamDeepen{};
    std::array<float, 3> nExtraDeepenPer{};
    std::array<int32_t, 3> nExtraMiss{};
    std::array<float, 3> nExtraMissPer{};
    std::array<int32_t, 3> nExtraCritDef{};
    std::array<float, 3> nExtraCritDefPer{};
    int32_t nCDTime = 0;
    bool bStrike = false;
    std::array<int32_t, 4> lstSkillXiuWei{};
    int32_t nNeiGongXiuWei = 0, nShenFaXiuWei = 0, nSkillIndex = 0;
    std::array<int32_t, 3> lstSkillGongFa{};
    int32_t nSkillIconID = 0;
    std::array<float, 3> nSkillDamRate{};
    std::array<int32_t, 3> nCount{};
    std::array<bool, 3> bHaveSkillWeapon{};
    bool bDoubleHit = false;
    int32_t nWeaponID = 0, nAttackSkillType = 0, nCurAttackType = 0, nPreAttackType = 0, nPreAttackAddValue = 0;
    std::array<int32_t, 3> lstSkillLvUpStarAddDam{};
    std::array<float, 3> lstSkillLvUpStarDamPer{};
    std::array<int32_t, 3> lstSpeAttrRate{}, lstSpeAttrValue{}, lstBeAttackedAddDamPer{}, lstCurSpeAttrType{};
    int64_t nOnlyID = 0;
    std::array<int32_t, 3> vSkillTime{};
    std::array<int32_t, 10> vEquipSpeAttr{};

    static constexpr auto Binary() {
        using S = ArenaHeroBinary;
        using bin::Field;
        // The sizes add up to 657 only if a bool takes one byte and nothing is padded: 212 bytes
        // up to nTempFightTime, 216 for the nine bonus groups and 229 for the rest. Adding,
        // removing or resizing an entry changes this total and shifts all the fields after it.
        return bin::Layout(
            Field(&S::nHeroID), Field(&S::nQuality), Field(&S::nLevel), Field(&S::nPosition), Field(&S::vAttr),
            Field(&S::vSkillID), Field(&S::nJiNengJiaCheng), Field(&S::nHP), Field(&S::nTempFightTime),
            Field(&S::nExtraAtt), Field(&S::nExtraAttPer), Field(&S::nExtraDef), Field(&S::nExtraDefPer),
            Field(&S::nExtraDamage), Field(&S::nExtraDamPer), Field(&S::nExtraHit), Field(&S::nExtraHitPer),
            Field(&S::nExtraCrit), Field(&S::nExtraCritPer), Field(&S::nExtraWard), Field(&S::nExtraWardPer),
            Field(&S::nExtraDamDeepen), Field(&S::nExtraDeepenPer), Field(&S::nExtraMiss), Field(&S::nExtraMissPer),
            Field(&S::nExtraCritDef), Field(&S::nExtraCritDefPer), Field(&S::nCDTime), Field(&S::bStrike),
            Field(&S::lstSkillXiuWei), Field(&S::nNeiGongXiuWei), Field(&S::nShenFaXiuWei), Field(&S::nSkillIndex),
            Field(&S::lstSkillGongFa), Field(&S::nSkillIconID), Field(&S::nSkillDamRate), Field(&S::nCount),
            Field(&S::bHaveSkillWeapon), Field(&S::bDoubleHit), Field(&S::nWeaponID), Field(&S::nAttackSkillType),
            Field(&S::nCurAttackType), Field(&S::nPreAttackType), Field(&S::nPreAttackAddValue),
            Field(&S::lstSkillLvUpStarAddDam), Field(&S::lstSkillLvUpStarDamPer), Field(&S::lstSpeAttrRate),
            Field(&S::lstSpeAttrValue), Field(&S::lstBeAttackedAddDamPer), Field(&S::lstCurSpeAttrType),
            Field(&S::nOnlyID), Field(&S::vSkillTime), Field(&S::vEquipSpeAttr));
    }
};

// ---- Messages ----

class ReqHeroHP : public ClientJsonMsg<ReqHeroHP, 47> {
public:
    std::vector<CUpdateHeroHP> lstHP;
    static constexpr auto Wire() {
        using S = ReqHeroHP;
        return Fields(Records("1HP", &S::lstHP));
    }
};

class AckTrap : public ServerJsonMsg<AckTrap, 1192> {
public:
    int32_t nResult = 0;
    // Optional even though it is required: it is unset until a decode succeeds, and a body with
    // only 1RT fails.
    std::optional<CUpdateHeroHP> pInfo;
    static constexpr auto Wire() {
        using S = AckTrap;
        return Fields(Text("1RT", &S::nResult), Record("2IO", &S::pInfo).Required());
    }
};

// A message extending another message.
class AckTrapEx : public ServerJsonMsg<AckTrapEx, 1193, AckTrap> {
public:
    // Its key 1NE shares the digit of the base message's 1RT, so again only the full key separates
    // them.
    std::string szNote;
    static constexpr auto Wire() {
        using S = AckTrapEx;
        return Fields(Text("1NE", &S::szNote));
    }
};

}  // namespace tolvane::test
