/*
 * Draws a path as one thin quad per pair of neighbouring points, and keeps the latest created
 * instance in a global holder for `Instance` to return.
 */
#include "scenes/widgets/markers.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "engine/device/device.h"

namespace ObelModel {
namespace {

struct LastGizmos {
  Ref<GizmosDebug> Instance;
};

}  // namespace

Ref<GizmosDebug> GizmosDebug::Instance() { return Global<LastGizmos>::Get().Instance; }

void GizmosDebug::OnCreated() { Global<LastGizmos>::Get().Instance = this; }

void GizmosDebug::Draw(DrawList& list) {
  if (Device::IsPhone()) return;
  list.SetTransform(Matrix());
  for (size_t i = 1; i < Path.size(); ++i) {
    // Turned by a quarter and scaled to one pixel, the direction widens the line to both sides,
    // making it two pixels thick.
    const Vector2 along = Normalized(Vector2(Path[i] - Path[i - 1]));
    const Vector3 pixel = Vector3(-along.y, along.x, 0) / list.PixelsPerUnit();
    const Vertex line[] = {{Path[i - 1] - pixel}, {Path[i - 1] + pixel}, {Path[i] + pixel}, {Path[i] - pixel}};
    list.AddQuad(nullptr, line);
  }
}

void GizmosDebug::Describe(TypeBuilder<GizmosDebug>& type) {
  type.Base<Renderer>().Field("Path", &GizmosDebug::Path).StaticProperty("Instance", &Instance);
}

}  // namespace ObelModel
