#pragma once

#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "sdk/cloud/cloud.h"

namespace Nimbex {

/// The parameter of a receiver that takes a native address. It is valid during the call only.
struct NativePointer {
  void* Address = nullptr;
};

/// Base of the objects that stand for something in the native SDK. A reflectible one has an id by which native code
/// calls it: by number through the `Perform` methods, or by name, in which case the receiver is a method that the
/// class lists in its `Describe`. Main thread only.
class ZentorObject : public Reflected {
 public:
  /// Makes an object and enters it into the registry, which keeps it alive until it is destroyed. `Destroy` runs
  /// (again) when the last reference goes.
  template <std::derived_from<ZentorObject> T, class... Arguments>
  static std::shared_ptr<T> Make(Arguments&&... arguments) {
    TypeOf<T>();
    const std::shared_ptr<T> object(new T(std::forward<Arguments>(arguments)...), &Release);
    static_cast<ZentorObject&>(*object).Register();
    return object;
  }

  /// 0 unless the object is reflectible.
  uint64_t ObjectId() const { return _objectId; }
  bool Reflectible() const { return _reflectible; }
  bool AcceptFrameUpdate() const { return _acceptFrameUpdate; }
  bool Removable() const { return _removable; }

  /// Sets the flags and registers the object once more. It loses none of the places that it had.
  void Initialize(bool reflectible, bool acceptFrameUpdate);
  /// The registry drops the object at its next pump.
  virtual void Destroy() { _removable = true; }

  /// Seconds until `OnTimeOut`, for an object that accepts frame updates. The countdown is off at 0 and below.
  float UpdateTimeLeft = -1;

 protected:
  explicit ZentorObject(bool reflectible = true, bool acceptFrameUpdate = false)
      : _reflectible(reflectible), _acceptFrameUpdate(acceptFrameUpdate) {}

  /// The run's one `T`, made on first use.
  template <class T>
  static T& Single() {
    struct Slot {
      std::shared_ptr<T> Object = Make<T>();
    };
    return *Global<Slot>::Get().Object;
  }

  virtual void Register();

  virtual void PerformVoidMethodWithId(int /*methodId*/) {}
  virtual void PerformVoidMethodWithParam(int /*methodId*/, const std::string& /*param*/) {}
  /// The bytes are native memory, valid during the call only.
  virtual void PerformVoidMethodWithBuffer(int /*methodId*/, ByteView /*buffer*/) {}

  // Only objects that accept frame updates get the following calls.

  virtual void OnUpdate(float /*deltaTime*/) {}
  virtual void OnTimeOut() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}
  virtual void OnDisable() {}

 private:
  friend class ZentorObjectManager;

  static void Release(ZentorObject* object);
  void RunFrame(float deltaTime);

  uint64_t _objectId = 0;
  bool _reflectible;
  bool _acceptFrameUpdate;
  bool _removable = false;
};

}  // namespace Nimbex
