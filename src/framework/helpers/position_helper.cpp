#include "framework/helpers/position_helper.h"

namespace ObelModel {
namespace {

const Vector3 Right(1, 0, 0);
const Vector3 Up(0, 1, 0);

}  // namespace

PositionHelper::Quaternion PositionHelper::GetAngleToQuaternion(float angle) {
  return glm::angleAxis(glm::radians(90 - angle), Up);
}

PositionHelper::Quaternion PositionHelper::GetVector3ToQuaternion(Vector3 source, Vector3 dire) {
  const Vector3 forward = Normalized(dire - source);
  if (forward == Vector3()) return {0, 0, 0, 0};
  // Yaw and pitch, unlike a basis built from the up axis, are also defined for looking straight up or down.
  const float yaw = std::atan2(forward.x, forward.z);
  const float pitch = -std::atan2(forward.y, GGTheorem(forward.x, forward.z));
  return glm::angleAxis(yaw, Up) * glm::angleAxis(pitch, Right);
}

float PositionHelper::Vector3ToAngle360(Vector3 from, Vector3 to) {
  const Vector3 normal = glm::cross(from, to);
  const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
  return normal.y > 0 ? angle : 360 - angle;
}

float PositionHelper::DistanceOfPointToVector(Vector3 startPoint, Vector3 endPoint, Vector3 point) {
  const Vector2 along = Normalized(IgnoreYAxis(endPoint - startPoint));
  const Vector2 offset = IgnoreYAxis(point - startPoint);
  return glm::length(offset - along * glm::dot(offset, along));
}

bool PositionHelper::RayCastSphere(const Ray& ray, Vector3 center, float redius, float& dist) {
  const float miss = glm::length(glm::cross(center - ray.Origin, ray.Direction)) / glm::length(ray.Direction);
  const bool hits = redius > miss;
  dist = hits ? GGTheorem(glm::distance(center, ray.Origin), miss) - GGTheorem(redius, miss) : 0;
  return hits;
}

bool PositionHelper::PointOnLeftSideOfVector(Vector3 vector3, Vector3 originPoint, Vector3 point) {
  const Vector2 origin = IgnoreYAxis(originPoint);
  const Vector2 across(origin.x, -origin.x * vector3.x / vector3.z);
  return glm::dot(Normalized(IgnoreYAxis(point) - origin), Normalized(across)) < 0;
}

}  // namespace ObelModel
