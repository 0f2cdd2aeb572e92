/*
 * Moves one described field of an object or behaviour along its keys. Loading fills in the written
 * members, and `Prepare` resolves them to a type, a field, perhaps a component, and keys of the
 * field's type. `FindTarget` and `Apply` rely on that and check nothing again. The channel keeps
 * no object: the caller finds the target once and passes it to each `Apply`, so one channel can
 * serve many objects.
 */
#include "engine/animation/animation_channel.h"

#include "engine/assets/content_reader.h"
#include "engine/core/assembly.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

bool HasComponents(const Type& type) { return type.Kind() == TypeKind::Vector || type.Kind() == TypeKind::Color; }

int ComponentIndex(const Type& type, std::string_view name) {
  const std::string_view names = type.Kind() == TypeKind::Color ? "rgba" : "xyzw";
  // Only single letters are searched for, since `find` would accept "xy" and place an empty name
  // at 0. In a vector of two, "y" gives 1, while "z" gives 2 and is refused; `npos` fails the same
  // comparison.
  const size_t index = name.size() == 1 ? names.find(name) : names.npos;
  if (!HasComponents(type) || std::cmp_greater_equal(index, type.Shape().Size)) {
    throw FormatError(Format("The field has no component \"{0}\".", name));
  }
  return static_cast<int>(index);
}

/// The two are of one type.
Value Mix(const Value& from, const Value& to, float share) {
  const Type& type = from.GetType();
  if (type.Kind() == TypeKind::Real) return {type, std::lerp(from.As<double>(), to.As<double>(), share)};
  if (HasComponents(type)) return {type, glm::mix(std::get<Vector4>(from.Raw()), std::get<Vector4>(to.Raw()), share)};
  // What cannot be mixed stays at `from` until the share is full. A flag or a sprite therefore
  // does not change at all under a weight below 1.
  return share < 1 ? from : to;
}

}  // namespace

Ref<Managed> AnimationChannel::FindTarget(const SceneObject& root) const {
  // Without a colon `rfind` gives `npos`, and the whole text is the path.
  const Ref<SceneObject> object = root.FindChild(std::string_view(_target).substr(0, _target.rfind(':')));
  if (object && _behaviourType) return object->GetBehaviour(*_behaviourType);
  return object;
}

void AnimationChannel::Apply(Managed& target, float time, float weight) const {
  const auto [from, to, share] = _keys.Locate(time);
  const Value self = Value::Of(Share(target));
  Value value = Mix(from, to, share);
  if (_component) {
    // The whole vector is read and one component replaced, so that channels for the other
    // components keep what they wrote.
    Vector4 whole = std::get<Vector4>(_field->Get(self).Raw());
    whole[*_component] = value.As<float>();
    value = {*_field->ValueType, whole};
  }
  // With a current value of 1, keys that say 5 and a weight of 0.5, the field becomes 3.
  _field->Set(self, weight < 1 ? Mix(_field->Get(self), value, weight) : value);
}

void AnimationChannel::Prepare() {
  if (const size_t colon = _target.rfind(':'); colon != _target.npos) {
    _behaviourType = Assembly::Model().Find(_target.substr(colon + 1));
    if (!_behaviourType || !_behaviourType->IsA(TypeOf<Behaviour>())) {
      throw FormatError(Format("\"{0}\" names no type of behaviour.", _target));
    }
  }

  // The field is sought on the behaviour's type if one was named, so the target has to be resolved
  // first.
  const Type& owner = _behaviourType ? *_behaviourType : TypeOf<SceneObject>();
  const size_t dot = _fieldName.find('.');
  _field = owner.FindField(_fieldName.substr(0, dot));
  if (!_field || !_field->Set) throw FormatError(Format("{0} has no field \"{1}\" to set.", owner.Name(), _fieldName));
  if (dot != _fieldName.npos) _component = ComponentIndex(*_field->ValueType, _fieldName.substr(dot + 1));

  // `End` and `Apply` both take a key for granted.
  if (_writtenKeys.Keys.empty()) throw FormatError("A channel needs a key.");
  _keys = _writtenKeys;
  for (Keyframe<Value>& key : _keys.Keys) {
    // The type of a key is known only now, so its value goes back through JSON and is read as the
    // field's type, or as a float for a single component.
    key.Level = ContentReader().Read(ToJson(key.Level), _component ? TypeOf<float>() : *_field->ValueType);
  }
}

void AnimationChannel::Describe(TypeBuilder<AnimationChannel>& type) {
  type.Field("Target", &AnimationChannel::_target)
      .Field("Field", &AnimationChannel::_fieldName)
      .Field("Keys", &AnimationChannel::_writtenKeys)
      .AfterLoad(&AnimationChannel::Prepare);
}

}  // namespace Engine
