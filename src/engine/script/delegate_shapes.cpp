/*
 * Decides which callback types a script function may become and wraps it as a value of that type.
 * Registered and requested types are reduced to the same plain shapes, so that they can be
 * compared by pointer.
 */
#include "engine/script/delegate_shapes.h"

#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

const Type* Plain(const Type& type) {
  switch (type.Kind()) {
    case TypeKind::Optional:
    // Recurses, so a reference to an optional is reduced to the innermost type.
    case TypeKind::Reference: return Plain(*type.Shape().Element);
    case TypeKind::Text: return &TypeOf<std::string>();
    case TypeKind::Bytes: return &TypeOf<Bytes>();
    default: return &type;
  }
}

std::string Spell(std::span<const Type* const> shape) {
  std::vector<std::string> parameters;
  // Entry 0 is the result, so the parameters start at 1.
  for (const Type* parameter : shape.subspan(1)) parameters.push_back(TypeNoun(*parameter));
  return Format("({0}) -> {1}", Join(parameters, ", "), TypeNoun(*shape[0]));
}

}  // namespace

bool DelegateShapes::Allows(const Type& target) const {
  return _shapes.contains(ShapeOf(target)) && (!target.Shape().Untagged || _convertors.contains(&target));
}

Value DelegateShapes::Convert(Value::Function function, const Type& target) const {
  const Shape shape = ShapeOf(target);
  if (!_shapes.contains(shape)) {
    throw NotSupportedError(Format("The delegate shape {0} is not registered.", Spell(shape)));
  }
  // The shape is known to be registered by now, so only a missing convertor can fail here.
  if (!Allows(target)) throw NotSupportedError(Format("No delegate convertor is registered for {0}.", target.Name()));

  if (const auto source = _convertors.find(&target); source != _convertors.end() && source->second != shape) {
    const std::string complaint = Format("Cannot convert {0} to {1}.", Spell(shape), Spell(source->second));
    // Holds its own copy of the message, since it runs long after this call.
    const auto fail = [complaint](std::span<const Value>) -> Value { throw InvalidCastError(complaint); };
    function = Value::Function(fail, function.Identity());
  }
  return {target, std::make_shared<Value::Function>(std::move(function))};
}

DelegateShapes::Shape DelegateShapes::MakeShape(const Type& result, const std::vector<const Type*>& parameters) {
  Shape shape{Plain(result)};
  for (const Type* parameter : parameters) shape.push_back(Plain(*parameter));
  return shape;
}

}  // namespace Engine
