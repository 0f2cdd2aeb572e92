#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/model.h"

namespace ObelModel {

/// The ids of the events that the client itself raises.
struct EventIdType {
  /// Entity id (`int64_t`), `NumericType`, new value (`int`).
  static constexpr const char* NumbericChange = "NumbericChange";
  /// The path of the popup's button.
  static constexpr const char* ModelBtnClick = "ModelBtnClick";
  /// Share source, target code.
  static constexpr const char* OnShareSuccess = "OnShareSuccess";
  /// The message for the player.
  static constexpr const char* OnShareFailed = "OnShareFailed";
  static constexpr const char* CloseDisplayWhenCapture = "CloseDisplayWhenCapture";

  static void Describe(TypeBuilder<EventIdType>& type);
};

/// A handler of game events.
class IEvent : public Reflected {
 public:
  /// The arguments last only until the call returns. A failure is reported through the task.
  virtual Task<> Handle(std::span<const Value> arguments) = 0;
};

/// Base of the handlers of an event with exactly the arguments `A`; others fail the task of `Handle`. That task does
/// not wait for the one of `Run`.
template <class... A>
class AEvent : public IEvent {
 public:
  Task<> Handle(std::span<const Value> arguments) override {
    if (arguments.size() != sizeof...(A)) throw NotImplementedError("The handler takes other arguments.");
    Call(arguments, std::index_sequence_for<A...>()).Ignore();
    co_return;
  }

  virtual Task<> Run(A... arguments) = 0;

 private:
  template <size_t... I>
  Task<> Call([[maybe_unused]] std::span<const Value> arguments, std::index_sequence<I...>) {
    return Run(arguments[I].template Exactly<A>()...);
  }
};

/// Makes a handler of a callback, which receives the event's arguments as a list.
class EventProxy final : public IEvent {
 public:
  using Listener = Action<std::vector<Value>>;

  explicit EventProxy(Listener action) : _action(std::move(action)) {}

  Task<> Handle(std::span<const Value> arguments) override;

  static void Describe(TypeBuilder<EventProxy>& type);

 private:
  Listener _action;
};

}  // namespace ObelModel
