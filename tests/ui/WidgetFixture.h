#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "testsupport/ProcessReset.h"
#include "ui/UILayout.h"

namespace tolvane::test {

// One declared widget: its name, kind, parent ("" for the root) and text.
inline UIWidgetDecl W(std::string name, UIWidgetKind kind, std::string parent = {}, std::string text = {}) {
    UIWidgetDecl decl;
    decl.name = std::move(name);
    decl.kind = kind;
    decl.parent = std::move(parent);
    decl.text = std::move(text);
    return decl;
}

// A small widget tree built through the layout declarations and driven
// frame by frame the way the client's frame does it: the time, then every
// behaviour of the tree, then the routines.
class WidgetTest : public ProcessStateTest {
protected:
    std::shared_ptr<platform::GameObject> Build(const std::string& window, std::vector<UIWidgetDecl> widgets) {
        UILayouts::Declare({window, std::move(widgets)});
        root = UILayouts::Build(window);
        return root;
    }

    platform::GameObject& Obj(const std::string& name) const {
        platform::GameObject* hit = nullptr;
        root->ForEachInHierarchy([&](platform::GameObject& o) {
            if (!hit && o.name == name) hit = &o;
        });
        if (!hit) throw std::runtime_error("no widget " + name);
        return *hit;
    }
    template <class T>
    T& Get(const std::string& name) const {
        T* component = Obj(name).GetComponent<T>();
        if (!component) throw std::runtime_error("no component on " + name);
        return *component;
    }

    void Frame(float dt) {
        platform::Time& time = platform::Time::GetInstance();
        time.BeginFrame(dt);
        if (root) platform::BehaviourLoop::Tick(*root, time.deltaTime);
        platform::RoutineScheduler::GetInstance().Tick(time.time);
    }
    // Whole frames of dt until at least `seconds` have passed.
    void Run(float seconds, float dt) {
        const float until = platform::Time::GetInstance().time + seconds;
        while (platform::Time::GetInstance().time + 1e-6f < until) Frame(dt);
    }
    static float Now() { return platform::Time::GetInstance().time; }

    std::shared_ptr<platform::GameObject> root;
};

}  // namespace tolvane::test
