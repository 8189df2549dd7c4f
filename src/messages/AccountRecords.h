#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/WireRecord.h"

// The account records and the records of the human-verification puzzles the
// server can put before the player. The client only receives them. The
// password fields are secrets: nothing here logs a record.

namespace tolvane {

// The account as the login server answers it (login answer 1052).
struct SAccountData : WireRecord<SAccountData> {
    int64_t n64AccountID = 0;
    std::string szAccountName;
    std::string szPassword;
    std::string szIDFA;  // advertising id of the device
    int64_t n64CharacterID = 0;

    static constexpr auto Wire() {
        using S = SAccountData;
        using namespace wire;
        return Fields(Text("1AD", &S::n64AccountID), Text("2AE", &S::szAccountName), Text("3PD", &S::szPassword),
                      Text("4IA", &S::szIDFA), Text("5CD", &S::n64CharacterID));
    }
};

// An account of a console or platform login. No message carries it yet.
struct SConsleAccountData : WireRecord<SConsleAccountData> {
    int64_t n64AccountID = 0;
    std::string szAccountName;
    std::string szPassword;
    std::string szPlatform;

    static constexpr auto Wire() {
        using S = SConsleAccountData;
        using namespace wire;
        return Fields(Text("1AD", &S::n64AccountID), Text("2AE", &S::szAccountName), Text("3PD", &S::szPassword),
                      Text("4PM", &S::szPlatform));
    }
};

// A grid puzzle: the grid and the cells to pick. The expected cells are
// appended to what the list holds, at most 6 per reading.
struct S_VerifyCodeData : WireRecord<S_VerifyCodeData> {
    static constexpr std::size_t kMaxResult = 6;

    int32_t nRows = 0;
    int32_t nCols = 0;
    int32_t nNeedCount = 0;
    std::vector<int32_t> vResult;

    static constexpr auto Wire() {
        using S = S_VerifyCodeData;
        using namespace wire;
        return Fields(Text("1RS", &S::nRows), Text("2CS", &S::nCols), Text("3NT", &S::nNeedCount),
                      Numbers("4RT", &S::vResult).Cap(kMaxResult).Append());
    }
};

// One number held the way the fight rules hold theirs: set to a value, it
// gives it back unchanged. The timing puzzle hands its holders on to the
// record it is copied into.
class SCodeAttrData {
public:
    using WireValue = int32_t;  // the puzzle's numbers travel as int32

    void SetData(int64_t value, bool /*encrypt*/ = false) { m_value = value; }
    int64_t GetData(bool /*decrypt*/ = true) const { return m_value; }

private:
    int64_t m_value = 0;
};

// A timing puzzle: blink and vibration time windows and the required counts
// by step. Only the first 6 counts of each kind are looked at, and only
// counts above 0 are kept.
class S_SCodeMsgData : public WireRecord<S_SCodeMsgData> {
public:
    static constexpr std::size_t kMaxNeedCnt = 6;
    // What GetNeedCount answers for a step the puzzle does not name.
    static constexpr int32_t kDefaultNeedCount = 10;

    using Holder = std::shared_ptr<SCodeAttrData>;

    Holder nBlinkTimeMin = std::make_shared<SCodeAttrData>();
    Holder nBlinkTimeMax = std::make_shared<SCodeAttrData>();
    Holder nShockTimeMin = std::make_shared<SCodeAttrData>();
    Holder nShockTimeMax = std::make_shared<SCodeAttrData>();
    std::vector<Holder> vNeedCnt;
    std::vector<int32_t> vNeedCntFalse;

    // Makes any missing holder, sets the four times to 0 and empties both lists.
    void Init();

    // Init, then takes the other record's four time holders as its own (the
    // same objects) and appends its counts. Nothing for no record.
    void SetServerData(const S_SCodeMsgData* other);

    // Count nIndex of the second kind (bSecond) or of the first; 10 when the
    // index is negative or beyond the list.
    int32_t GetNeedCount(int32_t nIndex, bool bSecond) const;
    // How many counts of the first kind there are.
    int32_t GetNeedCnt() const { return static_cast<int32_t>(vNeedCnt.size()); }

    static constexpr auto Wire() {
        using S = S_SCodeMsgData;
        using namespace wire;
        return Fields(Text("1BN", &S::nBlinkTimeMin), Text("2BX", &S::nBlinkTimeMax), Text("3SN", &S::nShockTimeMin),
                      Text("4SX", &S::nShockTimeMax), Numbers("5NT", &S::vNeedCnt).Cap(kMaxNeedCnt).KeepPositive(),
                      Numbers("6NE", &S::vNeedCntFalse).Cap(kMaxNeedCnt).KeepPositive());
    }
};

extern template class WireRecord<SAccountData>;
extern template class WireRecord<SConsleAccountData>;
extern template class WireRecord<S_VerifyCodeData>;
extern template class WireRecord<S_SCodeMsgData>;

}  // namespace tolvane
