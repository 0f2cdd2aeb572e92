#include "sdk/cloud/update/manager/ferrow_factory.h"

#include "sdk/cloud/update/manager/ferrow_mgr_imp.h"

namespace Nimbex {

std::shared_ptr<FerrowMgrInterface> FerrowFactory::CreateFerrowMgr(std::shared_ptr<FerrowCallBackInterface> callBackImp,
                                                                   std::shared_ptr<FerrowDateInterface> dateMgr) {
  if (!callBackImp || !dateMgr) return nullptr;
  if (!mFerrowMgr) {
    const auto manager = std::make_shared<FerrowMgrImp>();
    manager->SetCallBack(std::move(callBackImp));
    manager->SetDateMgr(std::move(dateMgr));
    mFerrowMgr = manager;
  }
  return mFerrowMgr;
}

}  // namespace Nimbex
