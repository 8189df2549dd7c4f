#pragma once

#include "platform/Behaviour.h"
#include "platform/ComponentRef.h"
#include "platform/Vector3.h"
#include "ui/UISpriteAdapt.h"

namespace tolvane {

// Keeps an object at its design position times the scale of a fitted
// background.
class UIPosAdapt : public platform::Behaviour {
public:
    platform::ComponentRef<UISpriteAdapt> m_pSpriteAdapt;
    platform::Vector3 m_vecOldPos;
    bool m_bInit = false;

    // Remembers the design position (what the engine does when it wakes;
    // Start runs it when nothing has).
    void Awake();
    void Start() override {
        if (!m_bInit) Awake();
    }
    void Update() override;
};

}  // namespace tolvane
