#pragma once

#include "sdk/cloud/update/manager/ferrow_interfaces.h"

namespace Nimbex {

/// Makes one update manager.
class FerrowFactory {
 public:
  /// Null when an argument is missing. A second call gives the first manager, with its first client and provider.
  /// The manager holds its client, so a client that holds the manager lets go of it when it is done.
  std::shared_ptr<FerrowMgrInterface> CreateFerrowMgr(std::shared_ptr<FerrowCallBackInterface> callBackImp,
                                                      std::shared_ptr<FerrowDateInterface> dateMgr);
  std::shared_ptr<FerrowMgrInterface> GetFerrowMgr() const { return mFerrowMgr; }

 private:
  std::shared_ptr<FerrowMgrInterface> mFerrowMgr;
};

}  // namespace Nimbex
