/*
 * Builds the requests listed in the header's tables and queues them with MsgMgr, carrying either
 * the message's defaults or fixed test values. MsgTest walks an array indexed by code and calls
 * the member stored there; the macro-made members go through QueueFilled or through Make and
 * Queue, while a few write their fields by hand. Filling is settled at compile time:
 * FillDeclaredFields visits the wire properties a message declares, and FillField picks a value by
 * the field's type. A message that cannot be made stays null and is never queued.
 */
#include "tools/CMsgTest.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/DictionaryView.h"
#include "core/InlineList.h"
#include "messages/AdvertRequests.h"
#include "messages/BattleRequests.h"
#include "messages/BinaryMessages.h"
#include "messages/HeroRequests.h"
#include "messages/ItemRequests.h"
#include "messages/LoginRequests.h"
#include "messages/MapElementRequests.h"
#include "messages/PaymentRequests.h"
#include "messages/QuestRequests.h"
#include "messages/ShopRequests.h"
#include "messages/SkillRequests.h"
#include "messages/TravelRequests.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "tools/ToolFiles.h"

namespace tolvane {

namespace {

constexpr int32_t kGameChannel = 0;
constexpr int32_t kAuxiliaryChannel = 1;

// The fixed test values: a hero only-id, an id, a count and a short text.
constexpr int64_t kTestOnlyID = 28394572345;
constexpr int32_t kTestID = 1001;
constexpr float kTestPosition = 1000.0f;
constexpr const char* kTestText = "test01";
// How many entries a list or dictionary field gets.
constexpr int32_t kTestEntries = 3;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
// InlineList counts as a vector here, so FillField fills both with the same clear and push_back
// calls.
template <class E, std::size_t N>
struct IsVector<InlineList<E, N>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class H, class Q>
struct IsDictionary<DictionaryView<K, V, H, Q>> : std::true_type {};

template <class T>
inline constexpr bool kIsTestScalar =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, OptionalText>;

// The test value of a scalar field; `n` numbers the entries of a list.
template <class T>
T TestValue(int32_t n) {
    // bool is an integral type too, so it has to be caught before the integral branch below.
    if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // An enum field gets the underlying value 1 whatever n is, whether or not the enum names
        // that value.
        return static_cast<T>(1);
    } else if constexpr (std::is_floating_point_v<T>) {
        return kTestPosition + static_cast<T>(n);
    } else if constexpr (std::is_integral_v<T>) {
        // The width picks a number that fits: for n = 2 a 64-bit field gets 28394572347, a 32-bit
        // one 1003 and a narrower one 3. kTestOnlyID would not fit 32 bits, nor kTestID 8.
        if constexpr (sizeof(T) >= sizeof(int64_t)) return static_cast<T>(kTestOnlyID + n);
        if constexpr (sizeof(T) >= sizeof(int32_t)) return static_cast<T>(kTestID + n);
        return static_cast<T>(1 + n);
    } else {
        // Entry 0 keeps the plain text and later ones gain a letter, so n = 1 gives "test01a" and
        // n = 2 gives "test01b". That keeps text keys of a dictionary distinct.
        std::string text = kTestText;
        if (n > 0) text += static_cast<char>('a' + n - 1);
        return T(text);
    }
}

// Numbers, flags and texts get their test value, lists and dictionaries of
// them a few entries; records and the fields of every other shape keep
// their defaults.
template <class T>
void FillField(T& field) {
    if constexpr (kIsTestScalar<T>) {
        field = TestValue<T>(0);
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        if constexpr (kIsTestScalar<E> && !std::is_same_v<E, bool>) {
            field.clear();
            for (int32_t i = 0; i < kTestEntries; ++i) field.push_back(TestValue<E>(i));
        }
    } else if constexpr (IsDictionary<T>::value) {
        using K = std::remove_cvref_t<decltype(std::declval<typename T::Pair>().Key)>;
        using V = std::remove_cvref_t<decltype(std::declval<typename T::Pair>().Value)>;
        // A bool key is ruled out because TestValue gives true for every n, so the three Set calls
        // would all name one key.
        if constexpr (kIsTestScalar<K> && kIsTestScalar<V> && !std::is_same_v<K, bool>) {
            field.Clear();
            for (int32_t i = 0; i < kTestEntries; ++i) field.Set(TestValue<K>(i), TestValue<V>(i));
        }
    }
}

// A wire property's own field of the message (a property of a nested record
// or one with its own conversion has none).
template <class T, class Property>
void FillProperty(T& msg, const Property& property) {
    // The first test passes over a property without a member pointer, the second one whose pointer
    // does not apply to T. They are nested because the second expression may only be tried where
    // the first holds.
    if constexpr (requires { property.member; }) {
        if constexpr (requires { msg.*(property.member); }) FillField(msg.*(property.member));
    }
}

// Every field the message declares on the wire.
template <class T>
void FillDeclaredFields(T& msg) {
    // A message type without a static Wire() gets an empty body here and goes out with its
    // defaults even when bRand is set.
    if constexpr (requires { T::Wire(); }) {
        wire::Apply([&msg](const auto&... property) { (FillProperty(msg, property), ...); }, T::Wire().items);
    }
}

// Makes the message of the code; null (logged by the factory) when it
// cannot be made.
template <class T>
std::shared_ptr<T> Make(int32_t code) {
    return NetworkUtility::CreateMsg<T>(code);
}

// Takes over the message and passes over a null one, so the callers can hand on what Make gave
// them without a check.
void Queue(std::shared_ptr<MsgBase> msg, int32_t channel = kGameChannel) {
    if (msg) MsgMgr::InsertMsg(std::move(msg), channel, true);
}

template <class T>
void QueueFilled(int32_t code, bool bRand) {
    auto msg = Make<T>(code);
    if (msg && bRand) FillDeclaredFields(*msg);
    Queue(std::move(msg));
}

// The bool exists only so that the registration runs at static initialisation. After a process
// reset AdvertDataFile falls back to the default file name.
const bool kResetCMsgTest = platform::RegisterProcessReset([] { CMsgTest::s_strAdvertDataFile.clear(); });

}  // namespace

CMsgTest& CMsgTest::Instance() {
    static CMsgTest instance;
    return instance;
}

// Each row of the header's table becomes one member definition. The declarations and the array in
// MsgTest come from the same table, so a code, its message and its member cannot drift apart.
#define TOLVANE_CMSGTEST_DEFINE_FILLED(code, message, member) \
    void CMsgTest::member(bool bRand) { QueueFilled<message>(code, bRand); }
TOLVANE_CMSGTEST_FILLED(TOLVANE_CMSGTEST_DEFINE_FILLED)
#undef TOLVANE_CMSGTEST_DEFINE_FILLED

#define TOLVANE_CMSGTEST_DEFINE_UNFILLED(code, message, member) \
    void CMsgTest::member(bool bRand) {                         \
        (void)bRand;                                            \
        Queue(Make<message>(code));                             \
    }
TOLVANE_CMSGTEST_UNFILLED(TOLVANE_CMSGTEST_DEFINE_UNFILLED)
#undef TOLVANE_CMSGTEST_DEFINE_UNFILLED

void CMsgTest::TM_ReqHeroUpgrade(bool bRand) {
    auto msg = Make<Msg_C_S_ReqHeroUpgrade>(Msg_C_S_ReqHeroUpgrade::kCode);
    if (msg && bRand) {
        msg->m_lHeroOnlyID = kTestOnlyID;
        // The list holds the four ids after the hero's own, 28394572346 to 28394572349, so the two
        // fields never share an id.
        msg->m_lstDelHeroOnlyID = {kTestOnlyID + 1, kTestOnlyID + 2, kTestOnlyID + 3, kTestOnlyID + 4};
    }
    Queue(std::move(msg));
}

void CMsgTest::TM_ReqBattleResult(bool bRand) {
    auto msg = Make<Msg_C_S_ReqBattleResult>(Msg_C_S_ReqBattleResult::kCode);
    if (msg && bRand) {
        msg->bStartBoom = true;
        msg->bCityFight = false;
        msg->lstMonsterIDs = {kTestID};
        msg->nElementPointID = -1;
    }
    Queue(std::move(msg));
}

void CMsgTest::TM_ReqCheckQuest(bool bRand) {
    auto msg = Make<Msg_C_S_ReqCheckQuest>(Msg_C_S_ReqCheckQuest::kCode);
    if (msg && bRand) {
        msg->m_nReqType = 1;
        msg->m_nTargetID = 5;
        msg->m_nCount = 1;
        msg->m_fPosX = kTestPosition;
        msg->m_fPosY = kTestPosition;
        msg->m_bCheckRequire = true;
        msg->m_bCheckAchieve = true;
    }
    Queue(std::move(msg));
}

void CMsgTest::TM_ComCore_Steps(bool bRand) {
    auto msg = Make<Msg_C_S_ComCore_StepsEx1>(Msg_C_S_ComCore_StepsEx1::kCode);
    if (msg && bRand) {
        msg->szSteps = "TestStep01";
        msg->szRand = "abcdEFGH1234";
    }
    Queue(std::move(msg), kAuxiliaryChannel);
}

std::filesystem::path CMsgTest::AdvertDataFile() {
    if (!s_strAdvertDataFile.empty()) return s_strAdvertDataFile;
    return platform::GetPersistentDataPath() / kAdvertDataFileName;
}

void CMsgTest::TestAsa() {
    // The file is read before the message is made, so without text no message is created at all.
    const std::optional<std::string> text = ReadToolTextFile(AdvertDataFile(), kMaxAdvertDataBytes);
    if (!text) return;
    auto msg = Make<Msg_C_S_Send_AdsDataInfo>(Msg_C_S_Send_AdsDataInfo::kCode);
    if (!msg) return;
    msg->szGameName = CommonDefine::m_strBundleID;
    msg->szInfo = *text;
    Queue(std::move(msg));
}

void CMsgTest::MsgTest(bool bRand) {
    using Member = void (CMsgTest::*)(bool);
    struct Entry {
        Member member = nullptr;
        bool alwaysDefaults = false;
    };
    // Built once, on the first call. The size is kLastCode + 1 = 404, so code 403 still has a
    // slot. Codes in no table keep a null member, which the loop below skips.
    static const auto members = [] {
        std::array<Entry, kLastCode + 1> byCode{};
#define TOLVANE_CMSGTEST_ENTRY(code, message, member) byCode[code] = {&CMsgTest::member, false};
        TOLVANE_CMSGTEST_FILLED(TOLVANE_CMSGTEST_ENTRY)
        TOLVANE_CMSGTEST_UNFILLED(TOLVANE_CMSGTEST_ENTRY)
        TOLVANE_CMSGTEST_OWN_VALUES(TOLVANE_CMSGTEST_ENTRY)
#undef TOLVANE_CMSGTEST_ENTRY
        byCode[kStepsCode] = {&CMsgTest::TM_ComCore_Steps, false};
        // The arena requests go out as the arena sends them.
        for (const int32_t arena : {77, 78, 79, 80}) byCode[arena].alwaysDefaults = true;
        return byCode;
    }();
    for (int32_t code = kFirstCode; code <= kLastCode; ++code) {
        const Entry& entry = members[static_cast<size_t>(code)];
        // With bRand true an ordinary member is called with true and codes 77 to 80 with false;
        // with bRand false they are all called with false.
        if (entry.member) (this->*entry.member)(bRand && !entry.alwaysDefaults);
    }
}

}  // namespace tolvane
