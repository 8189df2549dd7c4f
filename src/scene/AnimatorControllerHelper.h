#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/XmlReader.h"

namespace tolvane {

namespace platform {
class Animator;
struct TextAsset;
}  // namespace platform

class Resource;

// Parameter kinds, numbered as the animator numbers them.
enum class strAnimParmParamType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9, None = 10 };

enum class RedfineTransitionConditionMode : int32_t {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    ExitTime = 5,
    Equals = 6,
    NotEqual = 7,
};

enum class RedfineBlendTreeType : int32_t {
    Simple = 0,
    SimpleDirectional2D = 1,
    FreeformDirectional2D = 2,
    FreeformCartesian2D = 3,
};

// A description that is not in the expected form (a required attribute
// missing or not a number): its parse stops.
struct AnimatorDescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One animator parameter.
struct strRunTimeAnimParm {
    int32_t m_iParamHashID = 0;
    strAnimParmParamType m_iParamType = strAnimParmParamType::None;
    // The animator drives it from a curve: its float and int values are never
    // written by the game.
    bool m_bControllerByCruve = false;

    void UpdateParam(bool value, platform::Animator& animator) const;
    void UpdateParam(float value, platform::Animator& animator) const;
    void UpdateParam(int32_t value, platform::Animator& animator) const;
    void UpdateTrigger(platform::Animator& animator) const;
};

// Declared beside the records; no parse fills it.
struct strAnimParm {
    std::string m_strName;
    std::string m_strValue;
    int32_t m_iType = 0;
};

struct ControlClips {
    std::string m_strClipName;
    float m_fClipLength = 0.0f;
};

struct ConditionInfo {
    RedfineTransitionConditionMode m_ConditionMode = RedfineTransitionConditionMode::If;
    std::string m_strConditionEvent;
    int32_t m_strConditionEventHashID = 0;
    float m_fCondtionParamData = 0.0f;
    float m_fExitTime = 0.0f;
};

struct TransitonInfo {
    float m_fTransitionDuration = 0.0f;
    float m_fTransitionOffset = 0.0f;
    std::string m_strFromState;
    int32_t m_iFromStateHashID = 0;
    std::string m_strStateMachine;
    std::vector<ConditionInfo> m_Conditions;
    // Set once the transition has a condition of any mode.
    bool m_bHasSetTransCondtion = false;

    // Whether any condition tests something other than exit time.
    bool HasSetTransCondtion() const;
};

struct StateMotion {
    bool m_bBlendTree = false;
    RedfineBlendTreeType m_eBlendTreeType = RedfineBlendTreeType::Simple;
    std::string m_strControlParam0;
    std::string m_strControlParam1;
    std::vector<std::string> m_strAnimClips;
};

struct StateTransitions {
    std::vector<TransitonInfo> m_transitions;
    // The first transition from that state has conditions; false when none.
    bool CanTransFromState(const std::string& stateKey) const;
};

struct StateInfo {
    std::string m_stateName;  // the key: name, or name "|" machine
    int32_t m_iNameHasID = 0;
    std::string m_strStateMachine;
    StateTransitions m_stateTranstions;
    StateMotion m_stateMotion;
    bool m_bCanBePlayedForClient = false;
    float m_fStateDurationTime = 0.0f;
    std::string m_strStateTag;

    bool CanTransFromState(const std::string& stateKey) const { return m_stateTranstions.CanTransFromState(stateKey); }
};

// What one animator controller has: its parameters, clip lengths and
// states with their transitions, read from the description exported beside
// the controller. Shared by every entity using that controller.
class AnimatorControllerHelper {
public:
    static constexpr const char* g_strComboxParm = "bComBox";
    static constexpr const char* g_strComboxTriggerParm = "bCombTrigger";
    static constexpr const char* g_strAttackByState = "Base Layer.attackby";
    static constexpr const char* g_strStandState = "Base Layer.stand";
    static const int32_t g_iAttackByHashID;
    static const int32_t g_iStandHashID;

    // Fills the helper from a description's root element. False only without
    // an element; a description not in the expected form throws
    // AnimatorDescriptionError.
    bool ParseAnimControl(const platform::XmlElement* root);
    // The helper of one description text of the description pack; null
    // (logged when the description is not in the expected form) when it
    // does not parse.
    static std::shared_ptr<AnimatorControllerHelper> FromDescription(const platform::TextAsset& asset);

    bool HasAnimatorParam(const std::string& name) const { return m_DicAnimParam.ContainsKey(name); }
    const strRunTimeAnimParm* GetStateParamByName(const std::string& name) const { return m_DicAnimParam.Find(name); }
    // The first parameter in declaration order with that hash.
    const strRunTimeAnimParm* GetStateParamByHasID(int32_t hash) const;
    const DictionaryView<std::string, ControlClips>* GetAnimClipRecords() const {
        return m_DicClips ? &*m_DicClips : nullptr;
    }
    // Appends every registered state's key, in registration order.
    void GetAllStateNames(std::vector<std::string>& names) const;
    // -1 when unknown or when no clip was declared.
    float GetAnimClipLength(const std::string& clipName) const;
    // "state|machine": that sub-state's play time; any other name: that
    // clip's length; 0 when not found.
    float GetStateActionLength(const std::string& name) const;
    bool CanTransFromState(const std::string& current, const std::string& destination) const;

    // Plays the destination unless the animator's own conditioned transition
    // will reach it (when not bDirectPlay); true when it played.
    bool PlayAnimator(platform::Animator& animator, int32_t curHash, const std::string& destination,
                      float transitionDuration, bool bFromStart, float fSpeed, bool bDirectPlay) const;
    // Sets the parameters the destination's conditions test, then lets the
    // animator move there or plays it directly; false only for an unknown
    // destination.
    bool UpdateStateParamByStateName(const std::string& destination, platform::Animator& animator, int32_t stateHash,
                                     int32_t transitionHash, float& outTransitionDuration, bool bFromStart,
                                     float fPlaySpeed) const;
    // On an enabled animator: bools false, ints -1 and floats -1 (curve
    // driven ones left alone).
    void ResetAllParam(platform::Animator& animator) const;

    DictionaryView<std::string, strRunTimeAnimParm> m_DicAnimParam;
    std::optional<DictionaryView<std::string, ControlClips>> m_DicClips;
    DictionaryView<std::string, StateInfo> m_StatesInfo;

private:
    void ParseParams(const platform::XmlElement& section);
    void ParseClips(const platform::XmlElement& section);
    void ParseStates(const platform::XmlElement& section);
    void ParseState(const platform::XmlElement& state);
    TransitonInfo ParseTransition(const platform::XmlElement& transition) const;
};

// On the description pack's object: one text per controller, named after it.
class AnimatorControllerHolder : public platform::CloneableComponent<AnimatorControllerHolder> {
public:
    std::vector<std::shared_ptr<platform::TextAsset>> m_animatorCtrls;
};

// The controller descriptions by controller name, filled once at launch from
// the description pack.
class AnimatorControllerHelperManager : public Singleton, public StaticInstance<AnimatorControllerHelperManager> {
public:
    AnimatorControllerHelperManager() : Singleton(false) {}

    // Builds every description of the pack. A description that does not
    // parse is skipped with an error; the registry is marked loaded at the
    // end whatever happened, so one bad text costs only its own controller.
    void OnAnimatorCtrlCfgResLoaded(const std::shared_ptr<Resource>& res);
    // The shared description of that controller, with the curve flags of its
    // parameters taken from the animator; null (logged) before the pack has
    // loaded or for an unknown name.
    std::shared_ptr<AnimatorControllerHelper> GetAnimatorCtrlCfgByName(const std::string& name,
                                                                       const platform::Animator* animator);

    bool m_bLoaded = false;
    DictionaryView<std::string, std::shared_ptr<AnimatorControllerHelper>> m_DicAnimCtroHelper;
};

extern template class StaticInstance<AnimatorControllerHelperManager>;

extern template class platform::CloneableComponent<AnimatorControllerHolder>;

}  // namespace tolvane
