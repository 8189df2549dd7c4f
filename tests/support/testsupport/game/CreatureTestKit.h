#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "creatures/CBiology.h"
#include "creatures/ObjectState.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "testsupport/AnimatedEntityTestKit.h"
#include "testsupport/game/HUDWindow.h"

namespace tolvane::test {

// A creature of any kind, as the concrete classes will be: its kind numbers,
// whether it is dead or the main role, and every command pushed to it.
class TestCreature : public CBiology {
public:
    TestCreature(uint64_t uId, tEntity_Class eClass, tEntity_Class eChild = tEntity_Class_None) : CBiology(uId) {
        m_classId = eClass;
        m_childId = eChild;
    }

    void PushCommand(StateID eState) override {
        pushed.push_back(eState);
        CBiology::PushCommand(eState);
    }
    bool IsDied() const override { return died; }
    bool IsMainRole() const override { return mainRole; }
    // The base only reports that damage display is missing; the kinds show it.
    void OnSeeDamage(float, bool, bool) override {}
    bool SelectRightTarget(float, float) override { return selectable; }
    std::shared_ptr<platform::AnimationCurve> GetScaleAnimationCurve() const override { return curve; }
    // The model is made again by the concrete classes; here by the fixture.
    bool InitConfigureAndChangeModel() override {
        ++inits;
        if (remake) remake(*this);
        return CBiology::InitConfigureAndChangeModel();
    }
    // Counts pushes of one command.
    int Count(StateID eState) const {
        int n = 0;
        for (StateID s : pushed) n += s == eState ? 1 : 0;
        return n;
    }
    StateID LastPushed() const { return pushed.empty() ? StateID_Null : pushed.back(); }
    // Puts the creature straight into a new state of that kind.
    void SetCurState(StateID eState) { m_curState = ObjectState::CreateState(weak_from_this().lock(), eState); }

    std::vector<StateID> pushed;
    bool died = false;
    bool mainRole = false;
    bool selectable = false;
    int inits = 0;
    std::shared_ptr<platform::AnimationCurve> curve;
    std::function<void(TestCreature&)> remake;
};

// The main role as a creature. Until the main role class is itself a
// creature, the test role is both; afterwards it is the main role alone.
template <class Role = CMainRole, bool = std::is_base_of_v<CBiology, Role>>
class MainRoleCreature;

template <class Role>
class MainRoleCreature<Role, false> : public Role, public TestCreature {
public:
    explicit MainRoleCreature(uint64_t uId) : TestCreature(uId, tEntity_Class_Player) { mainRole = true; }
};

template <class Role>
class MainRoleCreature<Role, true> : public Role {
public:
    using Role::Role;
};

// Creatures over a loaded flat scene (ground at height 0) whose model
// entities the test loads frame by frame.
class CreatureTest : public AnimatedEntityTest {
protected:
    void SetUp() override {
        AnimatedEntityTest::SetUp();
        SetTerrainHeight(0.0f);
        LoadScene();
        // Creatures build their head-up displays from the head-up window.
        InstallHUDWindow();
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        AnimatedEntityTest::TearDown();
    }

    // Installs a main role standing at the position; returns it.
    std::shared_ptr<MainRoleCreature<>> InstallMainRole(platform::Vector3 vPos) {
        auto role = std::make_shared<MainRoleCreature<>>(1);
        role->SetPos(vPos);
        GameMain::m_GameMainPlayer = role;
        return role;
    }

    static std::shared_ptr<TestCreature> Creature(tEntity_Class eClass, tEntity_Class eChild = tEntity_Class_None,
                                                  uint64_t uId = 7) {
        return std::make_shared<TestCreature>(uId, eClass, eChild);
    }

    // A model entity of the type; loaded unless asked otherwise. The body's
    // loaded notice reaches the creature as the concrete classes wire it.
    uint32_t Model(const std::string& model, eEntityType type = eDynamicEntity, bool load = true,
                   const std::shared_ptr<CBiology>& owner = nullptr) {
        if (!models->templates.count(model)) AddModelEntry(model);
        auto info = Record(modelIds[model], false, "actor");
        EntityInitNotify notify;
        if (owner) {
            std::weak_ptr<CBiology> weak = owner;
            notify = [weak](Entity&, const std::any&) {
                if (auto creature = weak.lock()) creature->OnEntityLoaded();
            };
        }
        const uint32_t handle = EntityManager::CreateEntity(type, notify, info);
        if (load) LoadAll();
        return handle;
    }
    void LoadAll() {
        for (int i = 0; i < 3; ++i) Frame();
    }
    // Gives the creature a loaded body.
    DynamicEntity* Body(const std::shared_ptr<TestCreature>& creature, const std::string& model = "mdl_body") {
        creature->m_ent = Model(model, eDynamicEntity, false, creature);
        LoadAll();
        return creature->GetEntity();
    }
    static bool Shown(const Entity* entity) { return entity && entity->IsActive(); }
};

}  // namespace tolvane::test
