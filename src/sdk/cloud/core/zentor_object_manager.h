#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "sdk/cloud/core/zentor_object.h"

namespace Nimbex {

/// The registry of `ZentorObject`s. It tells the native library which ids exist, routes the library's calls to their
/// objects, pumps the objects that accept frame updates, and passes quit and pause on. Main thread only.
class ZentorObjectManager : public Behaviour {
 public:
  using Object = std::shared_ptr<ZentorObject>;

  /// Made on first use, on a scene object that survives scene loads, and never a second time in a run.
  static ZentorObjectManager& Instance();

  /// Null, an object that is there already and one that is not there to be removed are ignored.
  void AddObject(const Object& obj);
  void RemoveObject(const Object& obj);
  void ClearObjects();
  void AddAcceptUpdatedObject(const Object& obj);
  void RemoveAcceptUpdatedObject(const Object& obj);

  // What the native library calls. A call is dropped when the id is unknown, when the class describes no method of
  // that name with exactly the parameters noted here, or when its `Result` does not decode.

  /// (const std::string&)
  static void onSendMessage(uint64_t objectId, const char* function, const char* param);
  /// (NativePointer)
  static void onSendStruct(uint64_t objectId, const char* function, void* param);
  /// (int32_t)
  static void onSendResult(uint64_t objectId, const char* function, int32_t result);
  /// (const Result&), whose code is `Unknown` when no bytes came.
  static void onSendResultStruct(uint64_t objectId, const char* function, const uint8_t* resultBuffer,
                                 int32_t resultLen);
  /// (const Bytes&)
  static void onSendBuffer(uint64_t objectId, const char* function, const uint8_t* buffer, int32_t len);
  /// (int32_t, const Bytes&)
  static void onSendResultBuffer(uint64_t objectId, const char* function, int32_t result, const uint8_t* buffer,
                                 int32_t len);
  /// (const Result&, const Bytes&); dropped when no result bytes came.
  static void onSendResultStructBuffer(uint64_t objectId, const char* function, const uint8_t* resultBuffer,
                                       int32_t resultSize, const uint8_t* buffer, int32_t size);

  static void onSendVoidMethod(uint64_t objectId, int32_t methodId);
  static void onSendVoidMethodParam(uint64_t objectId, int32_t methodId, const char* param);
  static void onSendVoidMethodBuffer(uint64_t objectId, int32_t methodId, const uint8_t* buff, int32_t buffLen);

 protected:
  void OnFrame() override;
  void OnAppQuit() override;
  void OnAppPause(bool isPaused) override;
  void OnDisabled() override;

 private:
  static Object Find(uint64_t objectId);
  template <class... Arguments>
  static void CallByName(uint64_t objectId, const char* function, const Arguments&... arguments);

  void Forget(uint64_t objectId);
  /// Also visits the objects that are added on the way.
  void ForEachUpdated(auto visit);

  std::map<uint64_t, Object> _objects;
  std::vector<Object> _updated;
};

}  // namespace Nimbex
