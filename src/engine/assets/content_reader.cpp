/*
 * Turns parsed JSON into objects in two passes. `Build` makes an entry's object, behaviours and
 * children and records them in a `Node`; `FillNode` then sets their fields from the same entry.
 * Links between objects are looked up during the second pass, so the objects and behaviours they
 * name must exist by then. `At` wraps the work on an entry or member to give errors their place,
 * and files loaded on the way gather in `_loaded` for whoever opens the scene.
 */
#include "engine/assets/content_reader.h"

#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

std::span<const Json> ListOf(const Json& entry, std::string_view key) {
  const Json* list = entry.Find(key);
  return list ? list->AsArray() : std::span<const Json>();
}

// Falls back to "?" so that naming the place of an error does not itself fail on a bad entry.
std::string StepName(const Json& entry, std::string_view key) {
  const Json* name = entry.Find(key);
  return name && name->IsText() ? name->AsText() : "?";
}

void CollectMatches(SceneObject& object, const std::string& path, std::vector<Ref<SceneObject>>& matches) {
  // The added slashes make whole names match: "Hand" fits "Player/Hand" but not "Player/LeftHand".
  if (("/" + object.Path()).ends_with("/" + path)) matches.emplace_back(object);
  object.ForEachChild([&](SceneObject& child) { CollectMatches(child, path, matches); });
}

}  // namespace

std::vector<std::shared_ptr<SceneObject>> ContentReader::ReadScene(const Json& document) {
  BeginScene(document);
  while (ReadStep()) {
  }
  return _roots;
}

// The nodes keep pointers to their JSON entries, so `document` must outlive the last `ReadStep`.
void ContentReader::BeginScene(const Json& document) {
  _entries = document["objects"].AsArray();
  _nodes.resize(_entries.size());
  _built = _filled = 0;
  _roots.clear();
  _loaded.clear();
}

// Builds one root a step, and fills the first only after the last is built. Two roots take four
// steps, of which the fourth returns false; an empty scene returns false at once.
bool ContentReader::ReadStep() {
  if (_built < _nodes.size()) {
    _nodes[_built] = Build(_entries[_built], {}, false);
    _roots.push_back(_nodes[_built++].Object);
  } else if (_filled < _nodes.size()) {
    FillNode(_nodes[_filled++]);
  }
  return _filled < _nodes.size();
}

std::shared_ptr<Managed> ContentReader::ReadAssetOrTemplate(const Json& document) {
  // A "type" at the top marks an asset; anything else is read as the root object of a template.
  if (document.Find("type")) return RecordReader::ReadReference(document, TypeOf<Asset>()).As<std::shared_ptr<Asset>>();
  const Node root = Build(document, {}, false);
  // Set before filling, since links inside the template are searched for from `_roots`.
  _roots = {root.Object};
  FillNode(root);
  return root.Object;
}

// Inside a copy of a template, an entry changes the child of its name and the behaviour of its type when they exist.
ContentReader::Node ContentReader::Build(const Json& entry, const Ref<SceneObject>& parent, bool mayOverride) {
  Node node{.Entry = &entry};
  At(StepName(entry, "name"), [&] {
    const std::string& name = entry["name"].AsText();
    const Json* source = entry.Find("template");
    if (const Ref<SceneObject> inherited = mayOverride && !source ? parent->FindChild(name) : nullptr) {
      node.Object = Share(*inherited);
    } else {
      // The template is shared with other users, so the changes go to a copy. `Content::Load` has
      // checked that it is a `SceneObject`, which the cast relies on.
      node.Object = source ? static_cast<SceneObject&>(*Load(source->AsText(), TypeOf<SceneObject>())).CopyDetached()
                           : SceneObject::CreateDetached(name);
      node.Object->SetName(name);
      if (parent) node.Object->SetParent(parent, Keep::Local);
      // A plain new object takes its parent's layer, while a copy keeps the template's own. An
      // explicit "layer" below overrides both, and does so before the children are built and look
      // at it.
      if (parent && !source) node.Object->SetLayer(parent->Layer());
      // Below a new plain object there is nothing to override; below a fresh copy there is.
      mayOverride = source != nullptr;
    }

    if (const Json* layer = entry.Find("layer")) {
      const int index = Layers::IndexOf(layer->AsText());
      if (index < 0) throw FormatError(Format("The layer \"{0}\" is unknown.", layer->AsText()));
      node.Object->SetLayer(index);
    }
    // Added now because `FillObjectMember` expects the rect to be there when it meets "rect".
    if (entry.Find("rect")) node.Object->AddBehaviour<RectTransform>();
    // Adds one behaviour to the node for each entry, in order; `FillNode` pairs the two lists by
    // index.
    for (const Json& behaviour : ListOf(entry, "behaviours")) {
      const Type& type = NamedType(behaviour, TypeOf<Behaviour>());
      const Ref<Behaviour> inherited = mayOverride ? node.Object->GetBehaviour(type) : nullptr;
      node.Behaviours.push_back(inherited ? inherited : node.Object->AddBehaviour(type));
    }
    for (const Json& child : ListOf(entry, "children")) node.Children.push_back(Build(child, node.Object, mayOverride));
  });
  return node;
}

void ContentReader::FillNode(const Node& node) {
  At(node.Object->Name(), [&] {
    // Links that start with "." are resolved from here. Children are filled last, because filling
    // them moves `_current` on.
    _current = node.Object;
    for (const auto& [key, value] : node.Entry->AsObject())
      At(key, [&] { FillObjectMember(*node.Object, key, value); });
    const std::span<const Json> entries = ListOf(*node.Entry, "behaviours");
    for (size_t i = 0; i < entries.size(); ++i) {
      At(StepName(entries[i], "type"), [&] { Fill(Value::Of(node.Behaviours[i]), entries[i], {"type"}); });
    }
    for (const Node& child : node.Children) FillNode(child);
  });
}

void ContentReader::FillObjectMember(SceneObject& object, const std::string& key, const Json& value) {
  const auto vector = [&] { return Read(value, TypeOf<Vector3>()).As<Vector3>(); };
  const bool isPlanar = value.IsArray() && value.AsArray().size() == 2;
  if (key == "active") {
    object.SetActive(value.AsBool());
  } else if (key == "position") {
    object.SetLocalPosition(vector());
  } else if (key == "rotation") {
    // A single number turns the object about the z axis: 90 stands for (0, 0, 90).
    object.SetLocalRotation(value.IsNumber() ? Vector3(0, 0, value.AsNumber()) : vector());
  } else if (key == "scale") {
    // Two figures leave the depth at 1, so [2, 3] becomes (2, 3, 1).
    object.SetLocalScale(isPlanar ? Vector3(Vector2(vector()), 1) : vector());
  } else if (key == "rect" && value == "stretch") {
    object.GetRect()->SetAnchorMin({0, 0});
    object.GetRect()->SetAnchorMax({1, 1});
    object.GetRect()->SetSizeDelta({0, 0});
  } else if (key == "rect") {
    Fill(Value::Of(object.GetRect()), value);
  } else if (key != "name" && key != "template" && key != "layer" && key != "behaviours" && key != "children") {
    // The keys excluded above are dealt with in `Build` and `FillNode`; a misspelt one is reported
    // here instead of being ignored.
    throw FormatError("An object has no such member.");
  }
}

Value ContentReader::ReadReference(const Json& json, const Type& target) {
  if (!target.IsA(TypeOf<Managed>())) return RecordReader::ReadReference(json, target);

  const bool isAsset = target.IsA(TypeOf<Asset>());
  // Plain text is a file for an asset, but for an object or behaviour it is a link within the
  // scene or template being read.
  if (json.IsText()) return isAsset ? Value::Of(Load(json.AsText(), target)) : ResolveLink(json.AsText(), target);

  std::shared_ptr<Managed> loaded;
  if (const Json* file = json.Find("file")) {
    // A behaviour cannot be loaded by itself, so the file is read as a template and the behaviour
    // taken from its root.
    const bool isBehaviour = target.IsA(TypeOf<Behaviour>());
    loaded = Load(file->AsText(), isBehaviour ? TypeOf<SceneObject>() : target);
    if (!isAsset) Content::Pin(loaded);
    if (!isBehaviour) return Value::Of(loaded);
    if (const auto behaviour = static_cast<SceneObject&>(*loaded).GetBehaviour(target)) return Value::Of(behaviour);
    throw FormatError(Format("The root of {0} has no {1}.", file->AsText(), target.Name()));
  }
  // An object written in place can only be an asset, so a field for an object or behaviour refuses
  // it, while one for any `Managed` accepts it.
  if (!isAsset && target != TypeOf<Managed>()) throw FormatError("Expected the path of an object.");
  Value asset = RecordReader::ReadReference(json, isAsset ? target : TypeOf<Asset>());
  if (!isAsset) Content::Pin(asset.As<std::shared_ptr<Managed>>());
  return asset;
}

// "Door/Hinge:Spinner" means the `Spinner` on the object "Door/Hinge". Without a colon the target
// decides: the object itself if it fits, otherwise its behaviour of the target type.
Value ContentReader::ResolveLink(const std::string& link, const Type& target) const {
  const size_t colon = link.rfind(':');
  const Ref<SceneObject> object = FindObject(link.substr(0, colon));
  if (colon == link.npos && TypeOf<SceneObject>().IsA(target)) return Value::Of(object);

  const Type& type = colon == link.npos ? target : NamedType(Json().Set("type", link.substr(colon + 1)), target);
  if (const Ref<Behaviour> behaviour = object->GetBehaviour(type)) return Value::Of(behaviour);
  throw FormatError(Format("\"{0}\" has no {1}.", object->Path(), type.Name()));
}

std::shared_ptr<Managed> ContentReader::Load(const std::string& file, const Type& wanted) {
  return *_loaded.insert(Content::Load(file, wanted)).first;
}

Ref<SceneObject> ContentReader::FindObject(const std::string& path) const {
  std::vector<Ref<SceneObject>> matches;
  if (!path.starts_with('.')) {
    for (const auto& root : _roots) CollectMatches(*root, path, matches);
  } else if (const Ref<SceneObject> relative = _current ? _current->FindChild(path) : nullptr) {
    matches.push_back(relative);
  }
  // An ambiguous path is an error, so that a link never depends on the order of the objects.
  if (matches.size() == 1) return matches[0];
  throw FormatError(Format(matches.empty() ? "There is no object \"{0}\"." : "Several objects match \"{0}\".", path));
}

}  // namespace Engine
