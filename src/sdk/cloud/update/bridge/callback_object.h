#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/console.h"
#include "sdk/cloud/native/libraries.h"

namespace UbrelMobile {

/// Owns a callback object of libnimbex. Its context handle, a strong reference to the `Receiver`, keeps that alive
/// for as long as native code may call it: native code gives the handle back with every call, and on request.
template <class Receiver>
class CallbackObject {
 public:
  CallbackObject(const CallbackObject&) = delete;
  CallbackObject& operator=(const CallbackObject&) = delete;

  /// Null when the library made none.
  void* Handle() const { return mCallBack; }

 protected:
  /// `create` takes the functions and then the context handle, which each of them gets back as its first argument;
  /// `contextOf` answers the handle that a callback object was made with.
  template <class Create, class... Functions>
  CallbackObject(std::shared_ptr<Receiver> receiver, void (*destroy)(void*), void* (*contextOf)(void*), Create create,
                 Functions... functions)
      : _context(std::make_unique<Context>(std::move(receiver))),
        _destroy(destroy),
        _contextOf(contextOf),
        mCallBack(create(functions..., _context.get())) {}

  /// The handle is released once native code has been asked for it, and the callback object goes. A handle that native
  /// code does not give back is released all the same, and the mismatch logged.
  ~CallbackObject() {
    if (!mCallBack || !Nimbex::Libraries::IsCloudOpen()) return;
    if (_contextOf(mCallBack) != _context.get()) {
      Engine::Console::Error("The callback object gave back another context handle than it was made with.");
    }
    _destroy(mCallBack);
  }

  /// The function through which native code calls `Method`; its parameters are those of the function pointer that it
  /// is converted to. What the receiver throws is logged, and native code then gets zero.
  template <auto Method, class Result, class... Arguments>
  static Result Forward(void* context, Arguments... arguments) noexcept {
    try {
      const std::shared_ptr<Receiver> receiver = Engine::Require(static_cast<Context*>(context)).Target;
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

  struct Context {
    std::shared_ptr<Receiver> Target;
  };

  std::unique_ptr<Context> _context;
  void (*_destroy)(void*);
  void* (*_contextOf)(void*);
  void* mCallBack;
};

}  // namespace UbrelMobile
