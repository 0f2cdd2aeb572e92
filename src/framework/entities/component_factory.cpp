/*
 * Builds components in a fixed order: fetch or create, register, set parent and id, then awake.
 * `Prepare` does all but the last step for both the typed and the run-time forms, so awake systems
 * already see the parent and the id. The templates at the top generate the overloads that script
 * code calls, since it cannot use the generic ones.
 */
#include "framework/entities/component_factory.h"

#include "engine/core/text.h"
#include "framework/game.h"

namespace ObelModel {
namespace {

// The index is ignored; expanding this over a sequence of `Count` indices gives `Count` parameters
// of the same type.
template <size_t>
using Argument = const Value&;

template <size_t Count, class... Leading, class Make>
void AddForm(TypeBuilder<ComponentFactory>& type, const char* name, Make /*make*/) {
  // The lambda is called at once, just to name the indices. With `Count` 2 and a leading `const
  // Type&`, the registered form takes a type, two values and the pool flag.
  [&]<size_t... I>(std::index_sequence<I...>) {
    type.Static(
        name,
        [](Leading... leading, Argument<I>... arguments, bool fromPool) {
          // `Make` captures nothing, so it can be constructed anew here and the registered lambda
          // needs no capture either. The temporary array lives until the call returns, which keeps
          // the span valid.
          return Make()(leading..., std::span<const Value>(std::array<Value, Count>{arguments...}), fromPool);
        },
        true);
  }(std::make_index_sequence<Count>());
}

/// The forms of `name` that script code calls, having no generic ones: the type and the leading parameters, zero to
/// three awake arguments, and the pool flag, which defaults to true.
template <class... Leading, class Make>
void AddForms(TypeBuilder<ComponentFactory>& type, const char* name, Make make) {
  // Expands to the counts 0, 1, 2 and 3, one registration for each.
  [&]<size_t... Count>(std::index_sequence<Count...>) {
    (AddForm<Count, Leading...>(type, name, make), ...);
  }(std::make_index_sequence<4>());
}

}  // namespace

std::shared_ptr<Component> ComponentFactory::Prepare(const Type& type, const Order& order) {
  auto component =
      order.FromPool ? Require(Game::ObjectPool()).Fetch(type) : type.Create().As<std::shared_ptr<Component>>();
  Events().Add(component);
  // An order without a parent differs from one that holds null: the first leaves the parent alone,
  // the second clears it.
  if (order.Parent) component->SetParent(*order.Parent);
  // Written on every use, so an instance from the pool does not keep the `Id` of its former life.
  if (auto* withId = dynamic_cast<ComponentWithId*>(component.get()))
    withId->Id = order.Id.value_or(withId->InstanceId);
  return component;
}

EventSystem& ComponentFactory::Events() { return Game::EventSystem(); }

std::shared_ptr<Component> ComponentFactory::CreateWithId(const Type& type, int64_t id,
                                                          std::span<const Value> arguments, bool fromPool) {
  // Checked before anything is made, so a refused type leaves no registered component behind.
  if (!type.IsA(TypeOf<ComponentWithId>())) throw InvalidCastError(Format("{0} has no Id.", type.Name()));
  return BuildWith(type, {.FromPool = fromPool, .Id = id}, arguments);
}

std::shared_ptr<Component> ComponentFactory::BuildWith(const Type& type, const Order& order,
                                                       std::span<const Value> arguments) {
  const std::shared_ptr<Component> component = Prepare(type, order);
  Events().AwakeWith(*component, arguments);
  return component;
}

void ComponentFactory::Describe(TypeBuilder<ComponentFactory>& type) {
  using Made = const Type&;
  // The lambdas stand for whole overload sets, which cannot be passed by name.
  AddForms<Made, const std::shared_ptr<Component>&>(
      type, "CreateWithParent", [](const auto&... arguments) { return CreateWithParent(arguments...); });
  AddForms<Made>(type, "Create", [](const auto&... arguments) { return Create(arguments...); });
  AddForms<Made, int64_t>(type, "CreateWithId", [](const auto&... arguments) { return CreateWithId(arguments...); });
}

}  // namespace ObelModel
