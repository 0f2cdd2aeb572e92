/*
 * Registers six groups of types in the model assembly, first when the fixture is built and again
 * after each restart, once the base class has done its own part.
 */
#pragma once

#include "framework/framework_types.h"
#include "launch/launch_types.h"
#include "presentation/presentation_types.h"
#include "scenes/scene_types.h"
#include "sdk/account/account_types.h"
#include "sdk/cloud/cloud_types.h"
#include "support/engine_test.h"
#include "support/test_scripts.h"

namespace ObelModel {

/// An `EngineTest` with the whole model assembly.
class LaunchTest : public EngineTest {
 protected:
  LaunchTest() { AddAllTypes(); }

  void OnRestarted() override {
    EngineTest::OnRestarted();
    AddAllTypes();
  }

 private:
  static void AddAllTypes() {
    // The loop deduces one element type from the braced list, so each function in it must have the
    // same signature.
    for (const auto addTypes : {AddFrameworkTypes, Nimbex::Vesk::AddAccountTypes, Nimbex::AddCloudTypes,
                                AddPresentationTypes, AddSceneTypes, AddLaunchTypes}) {
      addTypes(Assembly::Model());
    }
  }
};

}  // namespace ObelModel
