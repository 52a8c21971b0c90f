#pragma once

namespace bg {

class SceneObject;

/// The arena hero's twin on a hero's body, as a template would make it. The game registers no template of it.
void BuildArenaTwin(SceneObject& root);

} // namespace bg
