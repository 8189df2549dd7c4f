#pragma once

#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// A skills window's view: the objects of the root tagged "UI/" plus the
// window name, kept by name (the first of each), with the labels' design
// texts replaced by their UI text rows.
class SkillsView {
public:
    SkillsView(platform::GameObject& root, const std::string& window);

    // The widget of that name, or none.
    std::shared_ptr<platform::GameObject> Get(const std::string& name) const;
    template <class T>
    T* Get(const std::string& name) const {
        const auto obj = Get(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

private:
    DictionaryView<std::string, std::weak_ptr<platform::GameObject>> m_dicWidget;
};

// The skills window's view ("UI/HeroSkill").
class HeroSkillUI : public SkillsView {
public:
    static constexpr const char* kWindow = "HeroSkill";
    explicit HeroSkillUI(platform::GameObject& root) : SkillsView(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The learn-skill window's view ("UI/LearnSkill").
class LearnSkillUI : public SkillsView {
public:
    static constexpr const char* kWindow = "LearnSkill";
    explicit LearnSkillUI(platform::GameObject& root) : SkillsView(root, kWindow) {}
    static UIWindowLayout Layout();
};

}  // namespace tolvane
