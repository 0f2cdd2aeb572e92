#include "sdk/cloud/core/zentor_object.h"

#include "engine/core/console.h"
#include "sdk/cloud/core/zentor_object_manager.h"

namespace Nimbex {
namespace {

struct ObjectIds {
  uint64_t Last = 0;

  uint64_t Next() {
    if (++Last == 0) Last = 1;
    return Last;
  }
};

}  // namespace

void ZentorObject::Initialize(bool reflectible, bool acceptFrameUpdate) {
  _reflectible = reflectible;
  _acceptFrameUpdate = acceptFrameUpdate;
  UpdateTimeLeft = -1;
  Register();
}

void ZentorObject::Register() {
  if (_reflectible) {
    _objectId = Global<ObjectIds>::Get().Next();
    ZentorObjectManager::Instance().AddObject(Share(*this));
  }
  if (_acceptFrameUpdate) ZentorObjectManager::Instance().AddAcceptUpdatedObject(Share(*this));
}

void ZentorObject::Release(ZentorObject* object) {
  Guarded([object] { object->Destroy(); });
  delete object;
}

void ZentorObject::RunFrame(float deltaTime) {
  OnUpdate(deltaTime);
  if (UpdateTimeLeft <= 0) return;
  UpdateTimeLeft -= deltaTime;
  if (UpdateTimeLeft <= 0) OnTimeOut();
}

}  // namespace Nimbex
