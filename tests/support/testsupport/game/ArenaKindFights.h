#pragma once

#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "testsupport/game/GameWorldFixture.h"

namespace tolvane::test {

// Makes the fight being played a tournament fight or not: the main role's
// tournament switch on and a rival set (a main role is made when there is
// none), or no rival.
inline void SetTournFight(bool bTourn) {
    TournData::GetInstance().m_lTargetTournDBID = bTourn ? 1 : 0;
    if (!bTourn) return;
    if (!GameMain::MainRole()) HoldMainRole();
    GameMain::MainRole()->SetIsOpenTourn(true);
}

// The same for a cart fight: the cart switch on and a target cart.
inline void SetCartFight(bool bCart) {
    CartData::GetInstance().m_lTargetCartDBID = bCart ? 1 : 0;
    if (!bCart) return;
    if (!GameMain::MainRole()) HoldMainRole();
    GameMain::MainRole()->SetIsOpenCart(true);
}

// The same for an arena fight of the window: the arena switch on and an
// opponent chosen.
inline void SetArenaFight(ArenaLogic& arena, bool bArena) {
    arena.m_nFightRanking = bArena ? 1 : 0;
    if (!bArena) return;
    if (!GameMain::MainRole()) HoldMainRole();
    GameMain::MainRole()->SetIsOpenArena(true);
}

}  // namespace tolvane::test
