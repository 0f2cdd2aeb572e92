/*
 * Registers the launch classes with the given assembly, then has `AddHostTypes` add the script
 * host's types to it.
 */
#include "launch/launch_types.h"

#include "launch/host/host_types.h"
#include "launch/init.h"
#include "launch/update/app_update.h"
#include "launch/update/source_update.h"
#include "launch/update/ui_ferow_popup.h"

namespace ObelModel {

void AddLaunchTypes(Assembly& assembly) {
  assembly.Add<Init, AppUpdate, SourceUpdate, UIFerowPopup>();
  AddHostTypes(assembly);
}

}  // namespace ObelModel
