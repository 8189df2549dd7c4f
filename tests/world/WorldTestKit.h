/*
 * Supplies a monster and a player for registry and fight tests that replace the frame update with
 * a counter and also count teardowns. Teardown still runs the real base code after counting,
 * whereas hiding, colours and damage on the monster are only recorded. Tests read the public
 * fields directly.
 */
#pragma once

#include <functional>
#include <memory>

#include "creatures/CMonster.h"
#include "creatures/CPlayer.h"
#include "fight/AttackResult.h"
#include "testsupport/game/CreatureTestKit.h"

namespace tolvane::test {

// A monster whose frame update, notification, hit points and teardown the
// test decides and counts.
class TestMonster : public CMonster {
public:
    explicit TestMonster(uint64_t uId) : CMonster(tEntity_Class_Monster, uId, false) {}

    void Update(float, float) override {
        ++updates;
        // An empty std::function throws when called, so the hook is optional. It gets the monster
        // itself and can change it in the middle of a pass.
        if (onUpdate) onUpdate(*this);
    }
    bool IsBiologyNotified() const override { return notified; }
    void Destroy() override {
        ++destroys;
        CMonster::Destroy();
    }
    void UpdateNameColor() override { ++recolours; }
    int32_t GetHp() override { return hp; }
    // Reports success after storing a copy of the entry, and hit points stay as the test set them.
    bool AddDamageResult(const CAttTargetDamResult& entry) override {
        damage.push_back(entry);
        return true;
    }
    void SetHide(bool bNeedHide, bool bNative) override {
        hidden = bNeedHide;
        hiddenNative = bNative;
    }
    void ShowLive(bool bShow) override { liveShown = bShow; }
    void ShowHeadTopInfo(bool bShow) override { headTopShown = bShow; }

    std::function<void(TestMonster&)> onUpdate;
    bool hidden = false;
    // Starts as true, unlike hidden, so a SetHide call that passes false leaves a trace.
    bool hiddenNative = true;
    bool liveShown = true;
    bool headTopShown = true;
    bool notified = true;
    int32_t hp = 100;
    int updates = 0;
    int destroys = 0;
    int recolours = 0;
    std::vector<CAttTargetDamResult> damage;
};

// A player that counts its frame updates and teardowns.
class TestPlayer : public CPlayer {
public:
    explicit TestPlayer(uint64_t uId) : CPlayer(tEntity_Class_Player, uId) {}

    void Update(float, float) override { ++updates; }
    // A test player is never notified, so the updates it counts show that the registry doesn't
    // wait for a notified entity.
    bool IsBiologyNotified() const override { return false; }
    void Destroy() override {
        ++destroys;
        CPlayer::Destroy();
    }
    bool AddDamageResult(const CAttTargetDamResult& entry) override {
        damage.push_back(entry);
        return true;
    }

    int updates = 0;
    int destroys = 0;
    std::vector<CAttTargetDamResult> damage;
};

}  // namespace tolvane::test
