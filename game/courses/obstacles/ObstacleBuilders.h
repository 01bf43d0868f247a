#pragma once
// Builds a placed obstacle's pieces and components from its kind and designer parameters. Each
// kind's class owns its own builder; this file only maps kind names to them.
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class BaseObstacleScript;

/// What a builder may know about the hole it builds on.
struct ObstacleBuildContext {
    /// 0, 1 or 2: the course's place among the three courses (placeholder art colours).
    int courseNumber = 0;
    /// Placed under the hole's hardcore-only holder.
    bool hardcore = false;
};

/// Makes the obstacle of `kind` on `obj`. The builder runs while `obj` is inactive, so the
/// components' creation steps see the designer values. Returns the obstacle the hole's manager
/// lists, or none for a kind outside the lists or one without a builder.
using ObstacleBuilder = BaseObstacleScript* (*)(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

/// The builder of a kind; none when the kind has none yet.
ObstacleBuilder FindObstacleBuilder(const std::string& kind);

/// Checks the designer values a kind relies on when the course data loads; throws
/// std::invalid_argument naming the value when one breaks a rule of the kind.
using ObstacleParameterCheck = void (*)(const nlohmann::json& parameters);

/// The check of a kind; none when its values need none.
ObstacleParameterCheck FindObstacleParameterCheck(const std::string& kind);

/// A placeholder part: a primitive under `parent` on the obstacle layer, without a collider.
engine::GameObject* MakeObstaclePart(const std::string& name, engine::PrimitiveType shape, engine::Color color, engine::GameObject* parent,
                                     engine::Vector3 localPosition, engine::Vector3 localScale);
/// An empty object under `parent` on the obstacle layer.
engine::GameObject* MakeObstacleNode(const std::string& name, engine::GameObject* parent, engine::Vector3 localPosition = {});
/// A box trigger of `size` on its own object under `parent`.
engine::GameObject* MakeObstacleTrigger(const std::string& name, engine::GameObject* parent, engine::Vector3 localPosition, engine::Vector3 size);
/// The accent colour obstacles take on a course.
engine::Color ObstacleCourseColor(int courseNumber);

/// Replaces `field` with the parameter `name` when the designer set it.
template <class T>
void ReadObstacleParameter(const nlohmann::json& parameters, const char* name, T& field) {
    if (auto it = parameters.find(name); it != parameters.end() && !it->is_null()) field = it->get<T>();
}

}  // namespace game
