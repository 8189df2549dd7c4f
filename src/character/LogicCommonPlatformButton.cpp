/*
 * Moves a widget along one screen axis until it stands clear of a button, using the button object,
 * size and position that LogicCommon holds. The X and Y entry points differ in the axis they pass
 * on and share one routine. That routine either subtracts the gap from the recorded button
 * position, or places a helper object under the button and copies its world position to the
 * widget. Nothing moves unless the widget has a collider, the button object is still alive and the
 * main UI camera exists.
 */
#include <memory>

#include "character/LogicCommon.h"
#include "frame/GameData.h"
#include "platform/GameObject.h"
#include "platform/TransformPlacement.h"
#include "platform/UIWidgets.h"
#include "platform/Vector3.h"

// Widgets kept clear of a button the device's platform lays over the screen.

namespace tolvane {

namespace {

namespace Placement = platform::TransformPlacement;

constexpr float kMargin = 10.0f;

enum class Axis { X, Y };

float& On(platform::Vector3& v, Axis axis) { return axis == Axis::X ? v.x : v.y; }
float On(const platform::Vector3& v, Axis axis) { return axis == Axis::X ? v.x : v.y; }

// The helper under the button widget, made with a sprite the first time.
std::shared_ptr<platform::GameObject> Helper(std::weak_ptr<platform::GameObject>& kept, platform::GameObject& checkObj,
                                             const char* name) {
    // The kept helper is reused only while it is alive and still a child of the present button;
    // after the button object changes, a new one is made under it.
    if (auto helper = kept.lock(); helper && helper->transform().parent() == &checkObj.transform()) return helper;
    auto helper = platform::GameObject::Create(name);
    helper->transform().SetParent(&checkObj.transform());
    helper->AddComponent<platform::UISprite>();
    kept = helper;
    return helper;
}

void UpdatePlatShowPos(LogicCommon& common, platform::GameObject* pObj, bool bTopRight, Axis axis) {
    const auto checkObj = common.m_checkObj.lock();
    const auto* collider = pObj ? pObj->GetComponent<platform::UICollider>() : nullptr;
    if (!collider || !checkObj || !GameData::GetInstance().GetGameMainUICamera()) return;
    auto helper = Helper(axis == Axis::X ? common.tempObjX : common.tempObjY, *checkObj,
                         axis == Axis::X ? "tempObjX" : "tempObjY");
    const platform::Vector3 size{common.m_vecCheckSize.x, common.m_vecCheckSize.y, 0.0f};
    // Half the button and half the widget apart, and the margin.
    const float fApart = On(size, axis) / 2.0f + On(collider->size, axis) / 2.0f + kMargin;
    platform::Transform& t = pObj->transform();
    platform::Vector3 local = Placement::LocalPosition(t);
    if (bTopRight) {
        // With a button 80 wide at x 300 and a widget 60 wide, fApart is 40 + 30 + 10 = 80, so the
        // widget lands at x 220. The other axis and z keep their values.
        On(local, axis) = On(common.m_vecCheckBtnPos, axis) - fApart;
        Placement::SetLocalPosition(t, local);
        return;
    }
    platform::Vector3 beside = Placement::LocalPosition(checkObj->transform());
    On(beside, axis) = -fApart;
    Placement::SetLocalPosition(helper->transform(), beside);
    // Going through the world position lets the widget sit under another parent than the button:
    // the offset is set in the button's space and read back in the widget's own.
    t.position = helper->transform().position;
    platform::Vector3 moved = Placement::LocalPosition(t);
    moved.z = 0.0f;
    // Only the one axis is taken from the button's side.
    if (axis == Axis::X) moved.y = local.y;
    else moved.x = local.x;
    Placement::SetLocalPosition(t, moved);
}

}  // namespace

void LogicCommon::UpdatePlatShowPosX(platform::GameObject* pObj, bool bTopRight) {
    UpdatePlatShowPos(*this, pObj, bTopRight, Axis::X);
}

void LogicCommon::UpdatePlatShowPosY(platform::GameObject* pObj, bool bTopRight, bool /*bOnlyLeft*/) {
    UpdatePlatShowPos(*this, pObj, bTopRight, Axis::Y);
}

}  // namespace tolvane
