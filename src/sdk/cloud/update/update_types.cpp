/*
 * Registers the data classes of the update service with the assembly that the caller passes in,
 * and keeps no state of its own.
 */
#include "sdk/cloud/update/update_types.h"

#include "engine/core/reflection.h"
#include "sdk/cloud/update/data/data_downloader.h"
#include "sdk/cloud/update/data/ferrow_quff_data.h"

namespace Nimbex {

void AddUpdateTypes(Engine::Assembly& assembly) {
  using namespace UbrelMobile;
  assembly.Add<UbrelMobileData, UbrelMobileDataManager, DataReader, DataQuery, DataDownloader>();
  assembly.Add<DataQuffInitInfo, FerrowQuffDataImp, FerrowQuffDataFactory>();
}

}  // namespace Nimbex
