#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "framework/model.h"

namespace ObelModel {

/// A debugging aid: draws a path through the world when the platform is the editor, and nothing on a phone.
class GizmosDebug final : public Renderer {
 public:
  std::vector<Vector3> Path;

  /// The one that was created last.
  static Ref<GizmosDebug> Instance();

  void Draw(DrawList& list) override;

  static void Describe(TypeBuilder<GizmosDebug>& type);

 private:
  void OnCreated() override;
};

/// These two only mark their objects.
class ArchiveSpriteBinding final : public Behaviour {};
class QEChangeClothe final : public Behaviour {};

}  // namespace ObelModel
