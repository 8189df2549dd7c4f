#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// A skill, trick or material cell (HeroDetailSkillInfoCtrl) with its parts,
// declared under the cell name.
void AddSkillCell(std::vector<UIWidgetDecl>& w, const std::string& name, UIWidgetKind kind, const std::string& parent,
                  bool active);

// The skills window's view ("UI/HeroSkill").
class HeroSkillUI : public WindowWidgets {
public:
    static constexpr const char* kWindow = "HeroSkill";
    explicit HeroSkillUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The learn-skill window's view ("UI/LearnSkill").
class LearnSkillUI : public WindowWidgets {
public:
    static constexpr const char* kWindow = "LearnSkill";
    explicit LearnSkillUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The breakthrough speed-up window's view ("UI/HeroTuPoSpeed").
class HeroTuPoSpeedUI : public WindowWidgets {
public:
    static constexpr const char* kWindow = "HeroTuPoSpeed";
    explicit HeroTuPoSpeedUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The trick level-up window's view ("UI/SkillTrickLevelUp").
class SkillTrickLevelUpUI : public WindowWidgets {
public:
    static constexpr const char* kWindow = "SkillTrickLevelUp";
    explicit SkillTrickLevelUpUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The forget window's view ("UI/DeleteSkill").
class DeleteSkillUI : public WindowWidgets {
public:
    static constexpr const char* kWindow = "DeleteSkill";
    explicit DeleteSkillUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The custom-skill window's view ("UI/CustomSkill").
class CustomSkillUI : public WindowWidgets {
public:
    static constexpr const char* kWindow = "CustomSkill";
    explicit CustomSkillUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The skill tricks window's view ("UI/SkillTrick").
class SkillTrickUI : public WindowWidgets {
public:
    static constexpr const char* kWindow = "SkillTrick";
    explicit SkillTrickUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}
    static UIWindowLayout Layout();
};

}  // namespace tolvane
