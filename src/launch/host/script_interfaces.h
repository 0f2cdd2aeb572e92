#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "framework/model.h"

// The interfaces that script classes can implement, and the form in which script code hands in an ordering.

namespace ObelModel {

/// An asynchronous method, taken apart into the steps between its waits.
class IAsyncStateMachine {
 public:
  virtual ~IAsyncStateMachine() = default;

  virtual void MoveNext() = 0;
  virtual void SetStateMachine(const std::shared_ptr<IAsyncStateMachine>& stateMachine) = 0;

  static void Describe(TypeBuilder<IAsyncStateMachine>& type) {
    type.Method("MoveNext", &IAsyncStateMachine::MoveNext)
        .Method("SetStateMachine", &IAsyncStateMachine::SetStateMachine);
  }
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;

  virtual void Dispose() = 0;

  static void Describe(TypeBuilder<IDisposable>& type) { type.Method("Dispose", &IDisposable::Dispose); }
};

class IEnumerable {
 public:
  virtual ~IEnumerable() = default;

  /// The class's own enumerator, whatever that is.
  virtual Value GetEnumerator() = 0;

  static void Describe(TypeBuilder<IEnumerable>& type) { type.Method("GetEnumerator", &IEnumerable::GetEnumerator); }
};

/// Negative when the first comes before the second, positive when after it, else 0.
template <class T>
using Comparison = Callback<int(T, T), struct ComparisonTag>;

}  // namespace ObelModel
