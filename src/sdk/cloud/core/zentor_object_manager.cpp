#include "sdk/cloud/core/zentor_object_manager.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/result.h"

namespace Nimbex {
namespace {

void RegisterReceivers() {
  using Manager = ZentorObjectManager;
  NIMBEX_ENTRY(nimbex_set_SendMessageCallback)(NativeCallback<Manager::onSendMessage>);
  NIMBEX_ENTRY(nimbex_set_SendStructCallback)(NativeCallback<Manager::onSendStruct>);
  NIMBEX_ENTRY(nimbex_set_SendResultCallback)(NativeCallback<Manager::onSendResult>);
  NIMBEX_ENTRY(nimbex_set_SendResultStructCallback)(NativeCallback<Manager::onSendResultStruct>);
  NIMBEX_ENTRY(nimbex_set_SendBufferCallback)(NativeCallback<Manager::onSendBuffer>);
  NIMBEX_ENTRY(nimbex_set_SendResultBufferCallback)(NativeCallback<Manager::onSendResultBuffer>);
  NIMBEX_ENTRY(nimbex_set_SendResultStructBufferCallback)(NativeCallback<Manager::onSendResultStructBuffer>);
  NIMBEX_ENTRY(nimbex_set_SendVoidMethodCallback)(NativeCallback<Manager::onSendVoidMethod>);
  NIMBEX_ENTRY(nimbex_set_SendVoidMethodParamCallback)(NativeCallback<Manager::onSendVoidMethodParam>);
  NIMBEX_ENTRY(nimbex_set_SendVoidMethodBufferCallback)(NativeCallback<Manager::onSendVoidMethodBuffer>);
}

/// Shares the behaviour with its scene object, so that ids still resolve when that has been destroyed.
struct Registry {
  Registry() {
    RegisterReceivers();
    const Ref<SceneObject> container = SceneObject::Create({});
    container->KeepAcrossScenes();
    Manager = Share(*container->AddBehaviour<ZentorObjectManager>());
  }

  std::shared_ptr<ZentorObjectManager> Manager;
};

/// None without a length; a length without a buffer gives that many zeros.
std::optional<Bytes> CopyOf(const uint8_t* buffer, int32_t length) {
  if (length < 1) return std::nullopt;
  return buffer ? Bytes(buffer, buffer + length) : Bytes(length);
}

}  // namespace

ZentorObjectManager& ZentorObjectManager::Instance() { return *Global<Registry>::Get().Manager; }

void ZentorObjectManager::AddObject(const Object& obj) {
  if (!obj || !_objects.emplace(obj->ObjectId(), obj).second) return;
  NIMBEX_ENTRY(nimbex_add_PlatformObject)(obj->ObjectId(), obj->GetType().FullName().c_str());
}

void ZentorObjectManager::RemoveObject(const Object& obj) {
  if (obj) Forget(obj->ObjectId());
}

void ZentorObjectManager::Forget(uint64_t objectId) {
  if (const auto entry = _objects.extract(objectId)) NIMBEX_ENTRY(nimbex_remove_PlatformObject)(objectId);
}

void ZentorObjectManager::ClearObjects() {
  while (!_objects.empty()) Forget(_objects.begin()->first);
}

void ZentorObjectManager::AddAcceptUpdatedObject(const Object& obj) {
  if (obj && std::ranges::find(_updated, obj) == _updated.end()) _updated.push_back(obj);
}

void ZentorObjectManager::RemoveAcceptUpdatedObject(const Object& obj) { std::erase(_updated, Object(obj)); }

void ZentorObjectManager::ForEachUpdated(auto visit) {
  // By index, since `visit` may change the list.
  for (size_t i = 0; i < _updated.size(); ++i) visit(Object(_updated[i]));
}

void ZentorObjectManager::OnFrame() {
  // Objects are let go of outside the walks, since their `Destroy` may come back here.
  std::vector<Object> retired;
  ForEachUpdated([&](const Object& object) {
    if (object->Removable()) {
      retired.push_back(object);
    } else {
      object->RunFrame(Clock::Delta());
    }
  });
  for (const Object& object : retired) RemoveAcceptUpdatedObject(object);

  std::vector<uint64_t> retiredIds;
  for (const auto& [id, object] : _objects) {
    if (object->Removable()) retiredIds.push_back(id);
  }
  for (const uint64_t id : retiredIds) Forget(id);
}

void ZentorObjectManager::OnAppQuit() {
  ForEachUpdated([](const Object& object) { object->OnApplicationQuit(); });
  const auto released = std::exchange(_updated, {});
  ClearObjects();
  NIMBEX_ENTRY(nimbex_quit)();
}

void ZentorObjectManager::OnAppPause(bool isPaused) {
  ForEachUpdated([isPaused](const Object& object) { object->OnApplicationPause(isPaused); });
  NIMBEX_ENTRY(nimbex_lockstep_on_application_pause)(isPaused);
}

void ZentorObjectManager::OnDisabled() {
  ForEachUpdated([](const Object& object) { object->OnDisable(); });
  const auto released = std::exchange(_updated, {});
}

ZentorObjectManager::Object ZentorObjectManager::Find(uint64_t objectId) {
  const Registry* registry = Global<Registry>::Find();
  if (!registry) return nullptr;
  const auto entry = registry->Manager->_objects.find(objectId);
  return entry == registry->Manager->_objects.end() ? nullptr : entry->second;
}

template <class... Arguments>
void ZentorObjectManager::CallByName(uint64_t objectId, const char* function, const Arguments&... arguments) {
  const Object object = Find(objectId);
  if (!object || !function) return;
  for (const MethodInfo* method : object->GetType().FindMethods(function)) {
    if (!std::ranges::equal(method->Parameters, std::array{&TypeOf<Arguments>()...})) continue;
    method->Invoke(Value::Of(object), std::array{Value::Of(arguments)...});
    return;
  }
}

void ZentorObjectManager::onSendMessage(uint64_t objectId, const char* function, const char* param) {
  CallByName(objectId, function, ReceivedText(param));
}

void ZentorObjectManager::onSendStruct(uint64_t objectId, const char* function, void* param) {
  CallByName(objectId, function, NativePointer{param});
}

void ZentorObjectManager::onSendResult(uint64_t objectId, const char* function, int32_t result) {
  CallByName(objectId, function, result);
}

void ZentorObjectManager::onSendResultStruct(uint64_t objectId, const char* function, const uint8_t* resultBuffer,
                                             int32_t resultLen) {
  Result result = Result::Unknown;
  const ByteView bytes = ReceivedBytes(resultBuffer, resultLen);
  if (bytes.empty() || result.Decode(bytes)) CallByName(objectId, function, result);
}

void ZentorObjectManager::onSendBuffer(uint64_t objectId, const char* function, const uint8_t* buffer, int32_t len) {
  CallByName(objectId, function, CopyOf(buffer, len));
}

void ZentorObjectManager::onSendResultBuffer(uint64_t objectId, const char* function, int32_t result,
                                             const uint8_t* buffer, int32_t len) {
  CallByName(objectId, function, result, CopyOf(buffer, len));
}

void ZentorObjectManager::onSendResultStructBuffer(uint64_t objectId, const char* function, const uint8_t* resultBuffer,
                                                   int32_t resultSize, const uint8_t* buffer, int32_t size) {
  Result result;
  const ByteView bytes = ReceivedBytes(resultBuffer, resultSize);
  if (!bytes.empty() && result.Decode(bytes)) CallByName(objectId, function, result, CopyOf(buffer, size));
}

void ZentorObjectManager::onSendVoidMethod(uint64_t objectId, int32_t methodId) {
  if (const Object object = Find(objectId)) object->PerformVoidMethodWithId(methodId);
}

void ZentorObjectManager::onSendVoidMethodParam(uint64_t objectId, int32_t methodId, const char* param) {
  if (const Object object = Find(objectId)) object->PerformVoidMethodWithParam(methodId, ReceivedText(param));
}

void ZentorObjectManager::onSendVoidMethodBuffer(uint64_t objectId, int32_t methodId, const uint8_t* buff,
                                                 int32_t buffLen) {
  if (const Object object = Find(objectId)) object->PerformVoidMethodWithBuffer(methodId, ReceivedBytes(buff, buffLen));
}

}  // namespace Nimbex
