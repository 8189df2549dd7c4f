#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ComponentRef.h"
#include "platform/Routine.h"
#include "platform/UIWidgets.h"

namespace tolvane {

using TypewriterEnd = std::function<void()>;

// Reveals the text of the label on its object one character (UTF-16 unit) at
// a time, on real time so that a paused or slowed game does not hold the
// dialogue. Sentence ends ("\n", "!", ".", "?") pause four times as long.
class UITypewriterEffect : public platform::Behaviour {
public:
    UITypewriterEffect() = default;
    UITypewriterEffect(const UITypewriterEffect&) = delete;
    UITypewriterEffect& operator=(const UITypewriterEffect&) = delete;

    // -1 shows everything at once; below 2 counts as 1.
    int32_t charsPerSecond = 10;
    platform::ComponentRef<platform::UILabel> mLabel;
    std::string mText;
    int32_t mOffset = 0;
    float mNextChar = 0.0f;
    TypewriterEnd m_endEvent;

    void RegisterTypewriterEnd(TypewriterEnd callback) { m_endEvent = std::move(callback); }

    // A copy carries the authored speed only: it wakes on its own label.
    std::unique_ptr<platform::Component> Clone() const override;
    // The bundle kind a packed label carries its typewriter by: int32 chars
    // per second (-1 or above).
    static constexpr uint8_t kBundleKind = 81;
    static void RegisterBundleKind();

    // Takes the label's text and empties the label; only while no label is
    // taken (what the engine does when it wakes; Start runs it too).
    void Awake();
    void Start() override { Awake(); }
    void Update() override;

    // Without an end hook nothing happens. Otherwise the hook runs, the
    // label gets the full text and the component leaves its object; the
    // removal waits for the next routine tick, so a caller that ends the
    // effect from its own frame call is never left holding a removed one.
    void EndTypewriterEffect();
    // Set once the effect has ended and waits to be removed.
    bool ended() const { return m_bEnded; }

private:
    static platform::Routine RemoveLater(std::weak_ptr<platform::GameObject> object,
                                         std::weak_ptr<UITypewriterEffect* const> self);

    std::u16string m_units;
    bool m_bEnded = false;
    std::shared_ptr<UITypewriterEffect* const> m_self = std::make_shared<UITypewriterEffect* const>(this);
};

}  // namespace tolvane
