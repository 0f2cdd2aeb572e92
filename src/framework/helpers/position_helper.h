#pragma once

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/math.h"
#include "framework/model.h"

namespace ObelModel {

/// Geometry on the ground plane, which x and z span. Angles are degrees.
class PositionHelper {
 public:
  using Quaternion = glm::quat;

  struct Ray {
    Vector3 Origin;
    Vector3 Direction;
  };

  static Vector3 RayCastV2ToV3(Vector2 pos) { return {pos.x, 0, pos.y}; }
  static Vector3 RayCastXYToV3(float x, float y) { return {x, 0, y}; }
  static Vector3 RayCastV3ToV3(Vector3 pos) { return {pos.x, 0, pos.z}; }
  static Vector2 IgnoreYAxis(Vector3 v) { return {v.x, v.z}; }

  /// The rotation by 90 - `angle` about the up axis.
  static Quaternion GetAngleToQuaternion(float angle);
  static Quaternion AngleToQuaternion(int angle) { return GetAngleToQuaternion(static_cast<float>(angle)); }
  /// Turns the z axis from `source` towards `dire`; all zero when they are the same point.
  static Quaternion GetVector3ToQuaternion(Vector3 source, Vector3 dire);
  /// The angle between the vectors when their cross product points up, else 360 less that angle.
  static float Vector3ToAngle360(Vector3 from, Vector3 to);

  static float Distance2D(Vector3 a, Vector3 b) { return glm::distance(IgnoreYAxis(a), IgnoreYAxis(b)); }
  /// From `point` to the line through the other two.
  static float DistanceOfPointToVector(Vector3 startPoint, Vector3 endPoint, Vector3 point);
  static float GGTheorem(float x, float y) { return std::sqrt(x * x + y * y); }

  /// Whether the ray's line meets the sphere. `dist` is the true distance only for a ray through the centre.
  static bool RayCastSphere(const Ray& ray, Vector3 center, float redius, float& dist);
  /// Depends on the sign of the x of `originPoint`, and is false when that is 0.
  static bool PointOnLeftSideOfVector(Vector3 vector3, Vector3 originPoint, Vector3 point);
};

}  // namespace ObelModel
