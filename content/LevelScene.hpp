#pragma once

#include "platform/object/Math.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <string>

namespace bg {

class ClippedSprite;
class PlayerController;
class SceneObject;
class TextMesh;
class Transform;
class UIGamePlayController;
class World;

/// What every fighting scene has, for a mode's scene to build on: the level director, the hero and the camera
/// the controls and labels ride on.
struct LevelParts {
    UIGamePlayController& director;
    PlayerController& hero;
    Transform& view;
};
/// The parts of a level scene that every mode shares: the camera, the hero at `heroStart` with its controls, the
/// labels and gauges (the experience bar only where kills give experience), the pause and special buttons, and the
/// level director with its spawn pool, bound to them all.
LevelParts BuildLevelParts(World& world, Vector3 heroStart, bool experience);

/// A map's sky and hills, and its ground with the level's bounds; a map past the last looks like the last.
void BuildBackground(SceneObject& root, int map);
void BuildGround(SceneObject& root, int map);

/// A placeholder sprite, a gauge in its frame (filled through its clip) and a label of the level, on their sorting
/// layers.
SceneObject& LevelSprite(World& world, const std::string& name, Transform& parent, Vector3 at, Shape shape,
                         Vector2 size, Color color, const char* layer, int order);
ClippedSprite& LevelBar(World& world, const std::string& name, Transform& parent, Vector3 at, Vector2 size, Color color,
                        const char* layer);
TextMesh& LevelText(World& world, const std::string& name, Transform& parent, Vector3 at, float size, int order,
                    std::string text = {});

} // namespace bg
