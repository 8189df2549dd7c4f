/*
 * Reads XML descriptions of animator controllers into tables of parameters, clips and states, and
 * uses them to steer a running animator. The manager unpacks a package and turns its text assets
 * into helpers kept by asset name; entities then fetch a helper by name. To change state, a helper
 * writes the parameter values that satisfy the destination's transition conditions, then plays the
 * state directly unless a described transition will lead there. Parsing reports a missing or
 * malformed value by exception, which costs only the controller being read.
 */
#include "scene/AnimatorControllerHelper.h"

#include <set>
#include <string_view>

#include "core/DebugCustom.h"
#include "core/Memory.h"
#include "core/NumberText.h"
#include "core/XML.h"
#include "platform/Animator.h"
#include "platform/AssetBundle.h"
#include "platform/LogSink.h"
#include "resources/Resource.h"
#include "scene/CachInfo.h"
#include "scene/ZaduriraHelper.h"

namespace tolvane {

namespace {

using platform::XmlElement;

// States of this machine keep their bare name as key; those of other machines get the machine's
// name appended.
const std::string kBaseLayer = "Base Layer";

// Checks presence only: an attribute that is there but empty passes. The view points into the
// description, so it must be copied to outlive the document.
std::string_view Required(const XmlElement& element, std::string_view name) {
    const std::optional<std::string_view> value = element.Attribute(name);
    if (!value) throw AnimatorDescriptionError(std::string(element.Tag()) + " has no " + std::string(name));
    return *value;
}

// An absent attribute and an empty one both come back as an empty string, so callers cannot tell
// them apart.
std::string Optional(const XmlElement& element, std::string_view name) {
    const std::optional<std::string_view> value = element.Attribute(name);
    return std::string(value.value_or(std::string_view()));
}

float RequiredFloat(const XmlElement& element, std::string_view name) {
    float value = 0.0f;
    if (!TryParseFloat(Required(element, name), value))
        throw AnimatorDescriptionError(std::string(element.Tag()) + " has a malformed " + std::string(name));
    return value;
}

int32_t RequiredInt(const XmlElement& element, std::string_view name) {
    int32_t value = 0;
    if (!TryParseInt32(Required(element, name), value))
        throw AnimatorDescriptionError(std::string(element.Tag()) + " has a malformed " + std::string(name));
    return value;
}

// An optional number keeps the default when it is absent.
void OptionalFloat(const XmlElement& element, std::string_view name, float& value) {
    // Only absence is forgiven: a value that is present but does not parse still rejects the
    // controller.
    if (const std::optional<std::string_view> text = element.Attribute(name))
        if (!TryParseFloat(*text, value))
            throw AnimatorDescriptionError(std::string(element.Tag()) + " has a malformed " + std::string(name));
}

// ASCII letters are lowered first, so "True" and "TRUE" are accepted; other spellings such as "1"
// or "yes" throw.
bool RequiredBool(const XmlElement& element, std::string_view name) {
    std::string text(Required(element, name));
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (text == "true") return true;
    if (text == "false") return false;
    throw AnimatorDescriptionError(std::string(element.Tag()) + " has a malformed " + std::string(name));
}

// An unknown type, or the empty text of a missing one, is logged but not fatal. The parameter is
// still registered as None, so conditions can find its hash, while the switches that write values
// pass over it.
strAnimParmParamType ParamType(const std::string& text) {
    if (text == "Float") return strAnimParmParamType::Float;
    if (text == "Int") return strAnimParmParamType::Int;
    if (text == "Bool") return strAnimParmParamType::Bool;
    if (text == "Trigger") return strAnimParmParamType::Trigger;
    platform::GetLogSink().Write(platform::LogLevel::Error, "not found right run time param type " + text);
    return strAnimParmParamType::None;
}

}  // namespace

const int32_t AnimatorControllerHelper::g_iAttackByHashID = platform::StringToHash(g_strAttackByState);
const int32_t AnimatorControllerHelper::g_iStandHashID = platform::StringToHash(g_strStandState);

// ---- Records -------------------------------------------------------------------

void strRunTimeAnimParm::UpdateParam(bool value, platform::Animator& animator) const {
    animator.SetBool(m_iParamHashID, value);
}

// The write is dropped when an animation curve drives the parameter, as for the integer overload
// below. The flag is set in GetAnimatorCtrlCfgByName, once a real animator can be asked.
void strRunTimeAnimParm::UpdateParam(float value, platform::Animator& animator) const {
    if (!m_bControllerByCruve) animator.SetFloat(m_iParamHashID, value);
}

void strRunTimeAnimParm::UpdateParam(int32_t value, platform::Animator& animator) const {
    if (!m_bControllerByCruve) animator.SetInteger(m_iParamHashID, value);
}

void strRunTimeAnimParm::UpdateTrigger(platform::Animator& animator) const { animator.SetTrigger(m_iParamHashID); }

// Stricter than the field m_bHasSetTransCondtion, which any condition sets: a transition whose
// single condition is ExitTime gives false here while its field is true.
bool TransitonInfo::HasSetTransCondtion() const {
    for (const auto& condition : m_Conditions)
        if (condition.m_ConditionMode != RedfineTransitionConditionMode::ExitTime) return true;
    return false;
}

// The first transition from the state decides and later ones are not consulted: with two from
// Idle, the first without conditions and the second with some, the answer is false. ParseState
// relies on this when it drops transitions.
bool StateTransitions::CanTransFromState(const std::string& stateKey) const {
    for (const auto& transition : m_transitions)
        if (transition.m_strFromState == stateKey) return transition.m_bHasSetTransCondtion;
    return false;
}

// ---- Parse ---------------------------------------------------------------------

bool AnimatorControllerHelper::ParseAnimControl(const XmlElement* root) {
    // A null root fails, but a root with another tag succeeds and leaves the helper empty.
    if (!root) return false;
    if (root->Tag() != "AnimatorControls") return true;
    // Sections are handled in document order. AnimatorParms has to come before States, because
    // ParseTransition looks up the parameter hashes while the states are being read.
    for (const XmlElement& child : root->Children()) {
        // A known section without children takes the same error branch as an unknown tag; parsing
        // then goes on with the next section.
        const bool hasChildren = !child.Children().empty();
        if (child.Tag() == "AnimatorParms" && hasChildren) ParseParams(child);
        else if (child.Tag() == "AnimClips" && hasChildren) ParseClips(child);
        else if (child.Tag() == "States" && hasChildren) ParseStates(child);
        else ZaduriraHelper::LogError("already exist Name " + std::string(child.Tag()));
    }
    return true;
}

void AnimatorControllerHelper::ParseParams(const XmlElement& section) {
    for (const XmlElement& param : section.Children()) {
        if (param.Tag() != "ControlParam") continue;
        const std::string name(Required(param, "Name"));
        const strAnimParmParamType type = ParamType(Optional(param, "Type"));
        // The first parameter of a name stands; a repeat is skipped, though its type has already
        // been checked and an unknown one logged.
        if (m_DicAnimParam.ContainsKey(name)) continue;
        strRunTimeAnimParm record;
        record.m_iParamHashID = platform::StringToHash(name);
        record.m_iParamType = type;
        m_DicAnimParam.Add(name, record);
    }
}

void AnimatorControllerHelper::ParseClips(const XmlElement& section) {
    for (const XmlElement& clip : section.Children()) {
        if (clip.Tag() != "AnimParam") continue;
        const std::string name(Required(clip, "ClipName"));
        const float length = RequiredFloat(clip, "ClipTime");
        // The table exists only once a clip has been read, so the length queries test for it
        // before they search.
        if (!m_DicClips) m_DicClips.emplace();
        m_DicClips->Add(name, ControlClips{name, length});
    }
}

void AnimatorControllerHelper::ParseStates(const XmlElement& section) {
    for (const XmlElement& state : section.Children())
        if (state.Tag() == "State") ParseState(state);
}

// Collects the state in a local record and moves it into the table at the very end, so StateInfo
// and StateTransitions may come in either order. A missing or malformed required value throws
// before that, leaving this state out of the table.
void AnimatorControllerHelper::ParseState(const XmlElement& element) {
    const std::string name(Required(element, "StateName"));
    const std::string machine(Required(element, "StateMachine"));
    StateInfo state;
    // The state Run of a machine Upper gets the key "Run|Upper"; in Base Layer it stays "Run".
    // Lookups, the hash and the calls to the animator use this form, and GetStateActionLength
    // recognises a state by the bar.
    state.m_stateName = machine == kBaseLayer ? name : name + "|" + machine;
    state.m_iNameHasID = platform::StringToHash(state.m_stateName);
    state.m_strStateMachine = machine;
    OptionalFloat(element, "PlaySubStateTime", state.m_fStateDurationTime);

    // The state is registered at its first StateInfo; the record itself is
    // completed by whatever follows in the same state.
    bool registered = false;
    // The states its transitions come from, so far (views into the
    // description).
    std::set<std::string_view> fromStates;
    for (const XmlElement& child : element.Children()) {
        // A StateInfo without children is skipped here too, so it does not register the state.
        if (child.Children().empty()) continue;
        if (child.Tag() == "StateInfo") {
            StateMotion& motion = state.m_stateMotion;
            motion.m_bBlendTree = RequiredBool(child, "bBlendTree");
            motion.m_eBlendTreeType = static_cast<RedfineBlendTreeType>(RequiredInt(child, "BlendTreeType"));
            motion.m_strControlParam0 = Optional(child, "ControlParam0");
            motion.m_strControlParam1 = Optional(child, "ControlParam1");
            for (const XmlElement& list : child.Children()) {
                if (list.Tag() != "AnimClipNames") continue;
                // The child count is an upper bound, since entries without a ClipName are passed
                // over. Several lists in one state add to the same vector.
                Memory::MakeRoom(motion.m_strAnimClips, list.Children().size());
                for (const XmlElement& clip : list.Children())
                    if (const std::optional<std::string_view> clipName = clip.Attribute("ClipName"))
                        motion.m_strAnimClips.emplace_back(*clipName);
            }
            // A second StateInfo has already overwritten the motion fields by now and is merely
            // logged. If the name was in the table before this state began, registered stays false
            // and the whole new record is dropped below, transitions included.
            if (registered || m_StatesInfo.ContainsKey(state.m_stateName))
                platform::GetLogSink().Write(platform::LogLevel::Message,
                                             state.m_stateName + "already existed in " + machine);
            else registered = true;
        } else if (child.Tag() == "StateTransitions") {
            // A transition is asked for by the state it comes from, and only
            // the first from each state answers; a later one from the same
            // state matters only for its conditions. One without any changes
            // nothing and is not kept: a description of many bare transition
            // elements would otherwise hold a record a hundred times the size
            // of each. The kept ones are counted first and get their room at
            // once.
            std::vector<bool> kept;
            kept.reserve(child.Children().size());
            size_t keptCount = 0;
            for (const XmlElement& transition : child.Children()) {
                const std::string_view from = transition.Attribute("FromState").value_or(std::string_view());
                // The insertion succeeds only for the first transition from a source, counted over
                // the state's StateTransitions elements so far. With bare A, bare A, A with a
                // condition and bare B, the marks are true, false, true, true and keptCount is 3.
                bool keep = fromStates.insert(from).second;
                // ParseTransition makes one condition from each child of a group, so a group with
                // children means the transition carries conditions.
                for (const XmlElement& group : transition.Children()) keep = keep || !group.Children().empty();
                kept.push_back(keep);
                keptCount += keep ? 1 : 0;
            }
            std::vector<TransitonInfo>& transitions = state.m_stateTranstions.m_transitions;
            Memory::MakeRoom(transitions, keptCount);
            size_t at = 0;
            for (const XmlElement& transition : child.Children()) {
                // The index moves on for skipped transitions as well, which keeps it in step with
                // the marks of the first walk.
                if (!kept[at++]) continue;
                TransitonInfo info = ParseTransition(transition);
                // One transition with a condition other than ExitTime is enough to set this for
                // the whole state.
                if (info.HasSetTransCondtion()) state.m_bCanBePlayedForClient = true;
                transitions.push_back(std::move(info));
            }
        }
    }
    if (registered) {
        // The key is copied first, because moving the state also moves its m_stateName away.
        const std::string key = state.m_stateName;
        m_StatesInfo.Add(key, std::move(state));
    }
}

TransitonInfo AnimatorControllerHelper::ParseTransition(const XmlElement& element) const {
    TransitonInfo transition;
    // Compared as written with state keys, so a source outside Base Layer matches only in its
    // name|machine form.
    transition.m_strFromState = Optional(element, "FromState");
    transition.m_iFromStateHashID = platform::StringToHash(transition.m_strFromState);
    transition.m_strStateMachine = Optional(element, "InStateMachine");
    OptionalFloat(element, "TransitionDuration", transition.m_fTransitionDuration);
    OptionalFloat(element, "TransitionOffset", transition.m_fTransitionOffset);
    // Conditions sit two levels down. The tags of groups and entries are not checked, and the
    // entries of several groups end up in one flat list.
    for (const XmlElement& group : element.Children()) {
        for (const XmlElement& entry : group.Children()) {
            ConditionInfo condition;
            condition.m_strConditionEvent = Required(entry, "ConditionEvent");
            condition.m_fCondtionParamData = RequiredFloat(entry, "ConditionData");
            condition.m_ConditionMode =
                static_cast<RedfineTransitionConditionMode>(RequiredInt(entry, "ConditionMode"));
            // Required of every condition, whatever its mode; an entry without it rejects the
            // controller.
            condition.m_fExitTime = RequiredFloat(entry, "ExitTime");
            // An unknown parameter name is logged and the condition is kept, without a hash from
            // the table.
            if (const strRunTimeAnimParm* param = m_DicAnimParam.Find(condition.m_strConditionEvent))
                condition.m_strConditionEventHashID = param->m_iParamHashID;
            else
                platform::GetLogSink().Write(
                    platform::LogLevel::Error,
                    condition.m_strConditionEvent + " didn't find the right condition param has id ");
            transition.m_Conditions.push_back(std::move(condition));
            transition.m_bHasSetTransCondtion = true;
        }
    }
    return transition;
}

// ---- Queries -------------------------------------------------------------------

const strRunTimeAnimParm* AnimatorControllerHelper::GetStateParamByHasID(int32_t hash) const {
    // The table is keyed by name, so a hash needs a walk over the entries. The result points into
    // the table and is not owned by the caller.
    for (const auto& entry : m_DicAnimParam)
        if (entry.Value.m_iParamHashID == hash) return &entry.Value;
    return nullptr;
}

void AnimatorControllerHelper::GetAllStateNames(std::vector<std::string>& names) const {
    for (const auto& entry : m_StatesInfo) names.push_back(entry.Value.m_stateName);
}

float AnimatorControllerHelper::GetAnimClipLength(const std::string& clipName) const {
    // Here -1 means "no such clip", while GetStateActionLength answers 0 in that case; callers
    // cannot swap the two without changing their test.
    if (!m_DicClips) return -1.0f;
    const ControlClips* clip = m_DicClips->Find(clipName);
    return clip ? clip->m_fClipLength : -1.0f;
}

float AnimatorControllerHelper::GetStateActionLength(const std::string& name) const {
    const auto bar = name.find('|');
    // Exactly one bar marks a state key: "Run|Upper" gives that state's PlaySubStateTime. "Run"
    // and "a|b|c" are looked up as clip names, so a Base Layer state is measured through a clip of
    // the same name.
    if (bar != std::string::npos && name.find('|', bar + 1) == std::string::npos) {
        const StateInfo* state = m_StatesInfo.Find(name);
        return state ? state->m_fStateDurationTime : 0.0f;
    }
    const ControlClips* clip = m_DicClips ? m_DicClips->Find(name) : nullptr;
    return clip ? clip->m_fClipLength : 0.0f;
}

bool AnimatorControllerHelper::CanTransFromState(const std::string& current, const std::string& destination) const {
    const StateInfo* state = m_StatesInfo.Find(destination);
    return state && state->CanTransFromState(current);
}

// ---- Driving the animator ------------------------------------------------------

bool AnimatorControllerHelper::PlayAnimator(platform::Animator& animator, int32_t curHash,
                                            const std::string& destination, float transitionDuration, bool bFromStart,
                                            float fSpeed, bool bDirectPlay) const {
    (void)curHash;
    (void)transitionDuration;
    const platform::AnimatorStateInfo now = animator.GetCurrentAnimatorStateInfo(0);
    // The animator is asked name by name which known state it plays on layer 0. If none fits, this
    // stays empty and can match only a transition whose FromState is missing or empty.
    std::string current;
    for (const auto& entry : m_StatesInfo) {
        if (now.IsName(entry.Value.m_stateName)) {
            current = entry.Value.m_stateName;
            break;
        }
    }
    // False means the animator was left alone, its speed included: the destination has a
    // transition with conditions from the current state, and a direct play would cut across it.
    // bDirectPlay overrides this.
    if (!bDirectPlay && CanTransFromState(current, destination)) return false;
    animator.speed = fSpeed;
    // The explicit time 0 starts the state from its beginning on layer 0.
    if (bFromStart) animator.Play(destination, 0, 0.0f);
    else animator.Play(destination);
    return true;
}

bool AnimatorControllerHelper::UpdateStateParamByStateName(const std::string& destination, platform::Animator& animator,
                                                           int32_t stateHash, int32_t transitionHash,
                                                           float& outTransitionDuration, bool bFromStart,
                                                           float fPlaySpeed) const {
    (void)stateHash;
    (void)transitionHash;
    // Handed to PlayAnimator as bDirectPlay: an animator that is already blending is put into the
    // destination directly instead of waiting for a further transition.
    const bool inTransition = animator.IsInTransition(0);
    const StateInfo* state = m_StatesInfo.Find(destination);
    // An unknown destination ends here, before a parameter or the out value is touched.
    if (!state) {
        platform::GetLogSink().Write(platform::LogLevel::Warning, "there's no anim transition for " + destination);
        return false;
    }
    // Conditions are applied for the transitions from every source, not just the current state.
    // The out duration is that of the last one with a usable condition: after 0.1 and then 0.25
    // the caller gets 0.25, and with none its value stays as it was.
    for (const TransitonInfo& transition : state->m_stateTranstions.m_transitions) {
        for (const ConditionInfo& condition : transition.m_Conditions) {
            // An exit time depends on the clip's progress, so there is no parameter to write for
            // it.
            if (condition.m_ConditionMode == RedfineTransitionConditionMode::ExitTime) continue;
            const strRunTimeAnimParm* param = GetStateParamByHasID(condition.m_strConditionEventHashID);
            if (!param) continue;
            outTransitionDuration = transition.m_fTransitionDuration;
            switch (param->m_iParamType) {
                case strAnimParmParamType::Float: param->UpdateParam(condition.m_fCondtionParamData, animator); break;
                case strAnimParmParamType::Int:
                    // Truncated toward zero: the thresholds are whole numbers
                    // written as floats.
                    param->UpdateParam(static_cast<int32_t>(condition.m_fCondtionParamData), animator);
                    break;
                // The mode, not the condition's number, picks the value: If writes true, IfNot
                // writes false, and another mode leaves the parameter alone.
                case strAnimParmParamType::Bool:
                    if (condition.m_ConditionMode == RedfineTransitionConditionMode::IfNot)
                        param->UpdateParam(false, animator);
                    else if (condition.m_ConditionMode == RedfineTransitionConditionMode::If)
                        param->UpdateParam(true, animator);
                    break;
                case strAnimParmParamType::Trigger: param->UpdateTrigger(animator); break;
                default: break;
            }
        }
    }
    // The result is dropped on purpose of the contract: false only means that the parameters
    // written above are left to bring the transition about, so a known destination counts as
    // success either way.
    PlayAnimator(animator, 0, destination, 0.0f, bFromStart, fPlaySpeed, inTransition);
    return true;
}

void AnimatorControllerHelper::ResetAllParam(platform::Animator& animator) const {
    if (!animator.enabled) return;
    for (const auto& entry : m_DicAnimParam) {
        const strRunTimeAnimParm& param = entry.Value;
        // Triggers and parameters of unknown type fall to the default and are not reset.
        // Curve-driven numbers are filtered out inside UpdateParam.
        switch (param.m_iParamType) {
            case strAnimParmParamType::Bool: param.UpdateParam(false, animator); break;
            case strAnimParmParamType::Int: param.UpdateParam(-1, animator); break;
            case strAnimParmParamType::Float: param.UpdateParam(-1.0f, animator); break;
            default: break;
        }
    }
}

// ---- Registry ------------------------------------------------------------------

std::shared_ptr<AnimatorControllerHelper> AnimatorControllerHelper::FromDescription(const platform::TextAsset& asset) {
    if (asset.bytes.empty()) {
        DebugCustom::LogError(asset.name + "failed to parse animator control cfg");
        return nullptr;
    }
    XmlDocument document;
    try {
        // The text is read in place from the asset's bytes. The document has to stay in scope
        // while the helper is filled, because the elements and attribute views refer to it.
        document = XML::Read(std::string_view(reinterpret_cast<const char*>(asset.bytes.data()), asset.bytes.size()));
    } catch (const platform::XmlParseError&) {
        return nullptr;
    }
    const XmlElement root = document.Root();
    auto helper = std::make_shared<AnimatorControllerHelper>();
    // A throw can leave the helper half filled; it is then released on return and null goes back,
    // so no caller sees a partial description.
    try {
        if (helper->ParseAnimControl(&root)) return helper;
    } catch (const AnimatorDescriptionError& error) {
        // Only this controller goes without a description; the others of
        // the pack still load.
        DebugCustom::LogError(asset.name + "failed to parse animator control cfg: " + error.what());
    }
    return nullptr;
}

void AnimatorControllerHelperManager::OnAnimatorCtrlCfgResLoaded(const std::shared_ptr<Resource>& res) {
    std::shared_ptr<platform::GameObject> object = res ? InstantiateResource(*res) : nullptr;
    const auto* holder = object ? object->GetComponent<AnimatorControllerHolder>() : nullptr;
    if (holder) {
        for (const auto& asset : holder->m_animatorCtrls) {
            if (!asset) {
                DebugCustom::LogError("animator control cfg==NULL");
                continue;
            }
            // A description that fails gives null and leaves its name unregistered, and the loop
            // carries on with the next asset.
            if (auto helper = AnimatorControllerHelper::FromDescription(*asset))
                m_DicAnimCtroHelper.Add(asset->name, std::move(helper));
        }
    }
    // Only now may the instance go: the holder and its list of assets were read from it during the
    // loop.
    if (object) platform::GameObject::Destroy(object);
    if (res) res->DestroyResource();
    // Set even when the resource was null or had no holder. From then on a missing controller is
    // reported as not found instead of as not loaded yet.
    m_bLoaded = true;
}

std::shared_ptr<AnimatorControllerHelper> AnimatorControllerHelperManager::GetAnimatorCtrlCfgByName(
    const std::string& name, const platform::Animator* animator) {
    if (!m_bLoaded) {
        DebugCustom::LogError("animator control cfg package is not loaded yet, check the necessary resource table");
        return nullptr;
    }
    const auto* found = m_DicAnimCtroHelper.Find(name);
    if (!found) {
        DebugCustom::Log(name + "animator control cfg not found int manager");
        return nullptr;
    }
    const std::shared_ptr<AnimatorControllerHelper>& helper = *found;
    // The animator is optional; without one the curve flags keep the values they had.
    if (animator) {
        // The names are gathered first so that the walk over the table is finished before its
        // records are fetched for writing.
        std::vector<std::string> names;
        for (const auto& entry : helper->m_DicAnimParam) names.push_back(entry.Key);
        for (const std::string& param : names) {
            strRunTimeAnimParm* record = helper->m_DicAnimParam.Find(param);
            // The record belongs to the shared helper, so a flag set for one animator holds for
            // everyone using this controller, and it is not cleared here. Find needs no null test,
            // as the names come from the same table.
            if (animator->IsParameterControlledByCurve(record->m_iParamHashID)) record->m_bControllerByCruve = true;
        }
    }
    return helper;
}

template class StaticInstance<AnimatorControllerHelperManager>;

template class platform::CloneableComponent<AnimatorControllerHolder>;

}  // namespace tolvane
