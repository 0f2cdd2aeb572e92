#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/console.h"
#include "sdk/cloud/native/libraries.h"

namespace UbrelMobile {

/// Owns a callback object of libnimbex, and keeps its `Receiver` alive for as long as native code may call it.
template <class Receiver>
class CallbackObject {
 public:
  CallbackObject(const CallbackObject&) = delete;
  CallbackObject& operator=(const CallbackObject&) = delete;

  /// Null when the library made none.
  void* Handle() const { return mCallBack; }

 protected:
  /// `create` takes the functions and then the context, which each of them gets back as its first argument.
  template <class Create, class... Functions>
  CallbackObject(std::shared_ptr<Receiver> receiver, void (*destroy)(void*), Create create, Functions... functions)
      : _receiver(std::move(receiver)), _destroy(destroy), mCallBack(create(functions..., this)) {}

  ~CallbackObject() {
    if (mCallBack && Nimbex::Libraries::IsCloudOpen()) _destroy(mCallBack);
  }

  /// The function through which native code calls `Method`; its parameters are those of the function pointer that it
  /// is converted to. What the receiver throws is logged, and native code then gets zero.
  template <auto Method, class Result, class... Arguments>
  static Result Forward(void* context, Arguments... arguments) noexcept {
    try {
      const std::shared_ptr<Receiver> receiver = static_cast<CallbackObject*>(context)->_receiver;
      return (Engine::Require(receiver).*Method)(Received(arguments)...);
    } catch (const std::exception& error) {
      Engine::Console::Exception(error);
      return Result();
    }
  }

 private:
  /// Texts and records are copied, because native code keeps them for the call only.
  static std::string Received(const char* text) { return text ? text : ""; }
  template <class Record>
    requires std::is_class_v<Record>
  static Record Received(const Record* record) {
    return Engine::Require(record);
  }
  static auto Received(auto plain) { return plain; }

  std::shared_ptr<Receiver> _receiver;
  void (*_destroy)(void*);
  void* mCallBack;
};

}  // namespace UbrelMobile
