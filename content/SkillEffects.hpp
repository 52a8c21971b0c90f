#pragma once

namespace bg {

class SceneObject;

/// The two skill objects that are parts of the hero rather than templates of their own: the long sword at its
/// side and the sword's soul. The hero's template builds them through these.
void BuildLongSword(SceneObject& sword);
void BuildSoul(SceneObject& soul);

} // namespace bg
