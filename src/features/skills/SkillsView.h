#pragma once

#include <memory>
#include <string>
#include <vector>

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

// A skill cell's parts (HeroSkillInfoCtrl) declared under the cell name.
void AddSkillCell(std::vector<UIWidgetDecl>& w, const std::string& name, UIWidgetKind kind, const std::string& parent,
                  bool active);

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

// The breakthrough speed-up window's view ("UI/HeroTuPoSpeed").
class HeroTuPoSpeedUI : public SkillsView {
public:
    static constexpr const char* kWindow = "HeroTuPoSpeed";
    explicit HeroTuPoSpeedUI(platform::GameObject& root) : SkillsView(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The trick level-up window's view ("UI/SkillTrickLevelUp").
class SkillTrickLevelUpUI : public SkillsView {
public:
    static constexpr const char* kWindow = "SkillTrickLevelUp";
    explicit SkillTrickLevelUpUI(platform::GameObject& root) : SkillsView(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The forget window's view ("UI/DeleteSkill").
class DeleteSkillUI : public SkillsView {
public:
    static constexpr const char* kWindow = "DeleteSkill";
    explicit DeleteSkillUI(platform::GameObject& root) : SkillsView(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The custom-skill window's view ("UI/CustomSkill").
class CustomSkillUI : public SkillsView {
public:
    static constexpr const char* kWindow = "CustomSkill";
    explicit CustomSkillUI(platform::GameObject& root) : SkillsView(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The skill tricks window's view ("UI/SkillTrick").
class SkillTrickUI : public SkillsView {
public:
    static constexpr const char* kWindow = "SkillTrick";
    explicit SkillTrickUI(platform::GameObject& root) : SkillsView(root, kWindow) {}
    static UIWindowLayout Layout();
};

}  // namespace tolvane
