#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/reflection.h"

namespace Engine {

/// The callback types that script functions may become; any other is refused. Whether a parameter is taken by value,
/// by reference or through a pointer makes no difference to a shape.
class DelegateShapes {
 public:
  template <class... Parameters>
  void RegisterMethod() {
    RegisterFunction<void, Parameters...>();
  }
  template <class Result, class... Parameters>
  void RegisterFunction() {
    _shapes.insert(MakeShape(TypeOf<Result>(), {&TypeOf<Parameters>()...}));
  }
  /// Opens a tagged callback type to script functions. It calls them as a `Source`, a plain callback.
  template <class Target, class Source>
  void RegisterConvertor() {
    _convertors[&TypeOf<Target>()] = ShapeOf(TypeOf<Source>());
  }

  /// Whether `Convert` succeeds for that callback type.
  bool Allows(const Type& target) const;
  /// The script function as a value of the callback type. Throws `NotSupportedError` without the shape or the
  /// convertor. With a convertor from another shape, it is the invocation that fails, with `InvalidCastError`.
  Value Convert(Value::Function function, const Type& target) const;

 private:
  /// The result, then the parameters.
  using Shape = std::vector<const Type*>;

  static Shape MakeShape(const Type& result, const std::vector<const Type*>& parameters);
  static Shape ShapeOf(const Type& callback) {
    return MakeShape(*callback.Shape().Element, callback.Shape().Parameters);
  }

  std::set<Shape> _shapes;
  std::map<const Type*, Shape> _convertors;
};

}  // namespace Engine
