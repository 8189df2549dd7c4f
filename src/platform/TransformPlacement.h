#pragma once

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// A child's placement relative to its parent. Transforms are read and
// written as world values; a child also keeps its placement relative to its
// parent, taken when it is put under the parent and whenever its world
// values were written, and the frame composes the parent's placement into it
// (ComposeChildren), so that a child, and a bone with what hangs under it,
// moves and turns with its parent. Scale is not composed: localScale is the
// object's own.
namespace TransformPlacement {

// The placement relative to the parent (the world one for a root).
Vector3 LocalPosition(const Transform& t);
Quaternion LocalRotation(const Transform& t);
// Places the object relative to its parent; the world values follow at once.
void SetLocal(Transform& t, Vector3 local, Quaternion localRot);
inline void SetLocalPosition(Transform& t, Vector3 local) { SetLocal(t, local, LocalRotation(t)); }
inline void SetLocalRotation(Transform& t, Quaternion localRot) { SetLocal(t, LocalPosition(t), localRot); }
// The frame's pass over a branch: every object below `root` takes its
// parent's placement composed with its own relative one, parents before
// children. An object whose world values were written since the last pass
// keeps them, and its relative placement is taken from them.
void ComposeChildren(Transform& root);
// The scene's roots, each with ComposeChildren. Hidden branches are left
// out, and placed when they are shown again (Shown).
void ComposeScene();
// An object just shown: it and its branch take their places at once, so that
// what is read of them is where their parents stand.
void Shown(Transform& t);
// An object shown or hidden (Shown for one shown).
void ActiveChanged(Transform& t, bool shown);

// While one lives, objects put under a parent keep no relative placement:
// a bundle's templates are built this way, in the room their bytes allow;
// the copies made of them keep theirs, and a child without one takes it from
// its world placement at the first pass that meets it.
class UnplacedBuild {
public:
    UnplacedBuild();
    ~UnplacedBuild();
    UnplacedBuild(const UnplacedBuild&) = delete;
    UnplacedBuild& operator=(const UnplacedBuild&) = delete;
};

// Kept by the tree: the object was put under its parent (or made a root),
// or is going.
void TakeLocal(const Transform& t);
void Forget(const Transform& t);
void Reset();

}  // namespace TransformPlacement

}  // namespace tolvane::platform
