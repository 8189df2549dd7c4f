/*
 * Puts fight numbers on the head-up display and keeps a bounded record of them. Both static calls
 * turn creatures into ids, record the number through Keep and then hand it to the display's own
 * overload; without a display they do nothing, the record included.
 */
#include <utility>
#include <vector>

#include "creatures/CBiology.h"
#include "creatures/GameHUDMgr.h"
#include "settings/CColor_Configure.h"

namespace tolvane {

namespace {

// The numbers a long fight put up are kept only as far back as a fight's
// last few hits: the oldest go first.
constexpr size_t kShownKept = 64;

// Makes room before adding, so the list never ends above kShownKept. At 64 entries one goes and
// the new one makes 64 again; at 70 entries seven would go.
void Keep(std::vector<GameHUDMgr::ShownNumber>& shown, GameHUDMgr::ShownNumber number) {
    if (shown.size() >= kShownKept) shown.erase(shown.begin(), shown.begin() + (shown.size() - kShownKept + 1));
    shown.push_back(std::move(number));
}

}  // namespace

void GameHUDMgr::ShowFightNumber(const CBiology& target, const CBiology* attacker, FightNumberType eType,
                                 int32_t nNumber, int32_t nColor, int32_t nPosition) {
    GameHUDMgr* hud = getSingleton();
    if (!hud) return;
    // Id 0 stands for no attacker.
    const uint64_t uAttacker = attacker ? attacker->GetUId() : 0;
    Keep(hud->m_lstShown, {target.GetUId(), uAttacker, eType, nNumber, nColor, nPosition, {}, 0.0f});
    const platform::Color c = CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(nColor));
    hud->ShowFightNumber(target.GetUId(), uAttacker, eType, nNumber, c.r, c.g, c.b, c.a, nPosition);
}

void GameHUDMgr::ShowFightNumberEx(const CBiology& target, const CBiology* attacker, const std::string& strPrefix,
                                   FightNumberType eType, int32_t nNumber, float fHeight) {
    GameHUDMgr* hud = getSingleton();
    if (!hud) return;
    const uint64_t uAttacker = attacker ? attacker->GetUId() : 0;
    // This form has no colour or position, so the record holds 0 for both.
    Keep(hud->m_lstShown, {target.GetUId(), uAttacker, eType, nNumber, 0, 0, strPrefix, fHeight});
    hud->ShowFightNumberEx(target.GetUId(), uAttacker, strPrefix, eType, nNumber, target.GetPos(), fHeight);
}

}  // namespace tolvane
