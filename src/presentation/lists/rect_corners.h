#pragma once

#include <array>

#include "engine/scene/rect_transform.h"
#include "framework/model.h"

namespace ObelModel::UIUtils {

/// In the world: bottom left, top left, top right, bottom right.
inline std::array<Vector3, 4> GetCorners(const RectTransform& rect) { return rect.WorldCorners(); }

/// The edges of an upright rectangle in the world.
inline float MaxY(const RectTransform& rect) { return GetCorners(rect)[1].y; }
inline float MinY(const RectTransform& rect) { return GetCorners(rect)[0].y; }
inline float MaxX(const RectTransform& rect) { return GetCorners(rect)[2].x; }
inline float MinX(const RectTransform& rect) { return GetCorners(rect)[0].x; }

}  // namespace ObelModel::UIUtils
