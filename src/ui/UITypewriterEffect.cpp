/*
 * Types out a label's text bit by bit and then removes itself. Awake moves the text from the label
 * into mText and m_units, and Update writes a growing prefix back, with mOffset as the count of
 * units shown. Once that count reaches the end, Update calls EndTypewriterEffect, which does its
 * work only if a hook is registered. The removal is left to a routine that runs after the
 * component's own call has returned.
 */
#include "ui/UITypewriterEffect.h"

#include "core/Utf16Text.h"
#include "platform/BundleComponentKinds.h"
#include "platform/Routine.h"
#include "platform/Time.h"

namespace tolvane {

// Built fresh because m_self must point at the copy; sharing the original's would tie the copy's
// pending removal to the wrong lifetime.
std::unique_ptr<platform::Component> UITypewriterEffect::Clone() const {
    auto copy = std::make_unique<UITypewriterEffect>();
    copy->charsPerSecond = charsPerSecond;
    copy->enabled = enabled;
    return copy;
}

void UITypewriterEffect::RegisterBundleKind() {
    platform::RegisterBundleComponentKind({kBundleKind,
                                           [](platform::BundleReader& in, platform::GameObject& object) {
                                               const int32_t nChars = in.I32("typewriter chars per second");
                                               // Checked before the component is added, so a
                                               // rejected value leaves the object without a
                                               // typewriter. 0 passes and is played as 1.
                                               if (nChars < -1) return in.Fail("typewriter chars per second below -1");
                                               object.AddComponent<UITypewriterEffect>().charsPerSecond = nChars;
                                           },
                                           [](const platform::GameObject& object, platform::BundleOut& out) {
                                               const auto* writer = object.GetComponent<UITypewriterEffect>();
                                               if (!writer) return false;
                                               out.I32(writer->charsPerSecond);
                                               return true;
                                           }});
}

void UITypewriterEffect::Awake() {
    // Start calls this again after a wake; without the mLabel test the second run would read the
    // emptied label and lose the text.
    if (mLabel || !hasGameObject()) return;
    platform::UILabel* label = gameObject().GetComponent<platform::UILabel>();
    if (!label) return;
    mLabel = label;
    label->supportEncoding = false;
    label->symbolStyle = false;
    mText = label->text;
    m_units = Utf8ToUtf16(mText);
    label->text.clear();
}

void UITypewriterEffect::Update() {
    if (m_bEnded) return;
    const int32_t length = static_cast<int32_t>(m_units.size());
    // Tested before the clock, so the pause after the last character is not waited out. Without a
    // hook this branch is taken again on later updates, and a hook registered late still fires.
    if (mOffset >= length || mText.empty()) {
        EndTypewriterEffect();
        return;
    }
    // For a text of 5 units the offset becomes 4 here and 5 below, so one step shows it whole.
    if (charsPerSecond == -1) mOffset = length - 1;
    const float now = platform::Time::GetInstance().realtimeSinceStartup;
    if (now < mNextChar) return;
    if (charsPerSecond < 2) charsPerSecond = 1;
    // At 10 characters per second the delay is 0.1 s, or 0.4 s after a sentence end. It counts
    // from now and one update reveals one unit at most, so slow frames stretch the effect instead
    // of skipping ahead.
    float delay = 1.0f / static_cast<float>(charsPerSecond);
    const char16_t c = m_units[static_cast<size_t>(mOffset)];
    if (c == u'\n' || c == u'!' || c == u'.' || c == u'?') delay *= 4.0f;
    mNextChar = now + delay;
    ++mOffset;
    if (platform::UILabel* label = mLabel.Get()) label->text = Utf16Substring(mText, 0, mOffset);
}

void UITypewriterEffect::EndTypewriterEffect() {
    if (!m_endEvent || m_bEnded) return;
    // Set before the hook runs, so a hook that ends the effect again returns at the guard.
    m_bEnded = true;
    enabled = false;
    // A copy: the hook may register another.
    const TypewriterEnd hook = m_endEvent;
    hook();
    if (platform::UILabel* label = mLabel.Get()) label->text = mText;
    if (hasGameObject())
        platform::RoutineScheduler::GetInstance().Start(RemoveLater(gameObject().weak_from_this(), m_self));
}

// Static and given weak pointers only, since the object or the component may be gone by the next
// frame. An expired self means there is nothing left to remove.
platform::Routine UITypewriterEffect::RemoveLater(std::weak_ptr<platform::GameObject> object,
                                                  std::weak_ptr<UITypewriterEffect* const> self) {
    co_await platform::NextFrame{};
    const auto owner = object.lock();
    if (!owner || self.expired()) co_return;
    // A label carries one typewriter; should another have been added since,
    // this one waits until that one has ended too.
    bool live = false;
    owner->ForEachComponent<UITypewriterEffect>([&live](const UITypewriterEffect& t) { live = live || !t.ended(); });
    if (!live) owner->RemoveComponents<UITypewriterEffect>();
}

}  // namespace tolvane
