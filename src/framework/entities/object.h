#pragma once

#include "engine/core/reflection.h"
#include "framework/model.h"

namespace ObelModel {

/// Root of the framework's objects, with the hooks that a deserialiser calls before and after it fills one.
class Object : public Reflected {
 public:
  virtual void BeginInit() {}
  virtual void EndInit() {}

  static void Describe(TypeBuilder<Object>& type) {
    type.Base<Reflected>().Method("BeginInit", &Object::BeginInit).Method("EndInit", &Object::EndInit);
  }
};

}  // namespace ObelModel
