#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "engine/core/type.h"

namespace Engine {

/// Shared content, held by `std::shared_ptr` and freed with its last holder. A described asset class can be written
/// as a JSON file, `{"type": "Version", "Major": 1}`, or in that form in place of a link to it.
class Asset : public Managed {
 public:
  /// For a loaded asset, its file's name without the extension.
  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// The asset that "file#name" stands for, such as one sprite of an atlas; null when there is none.
  virtual std::shared_ptr<Asset> FindPart(std::string_view /*name*/) { return nullptr; }

  static void Describe(TypeBuilder<Asset>& type);

 private:
  std::string _name;
};

/// Marks an asset class that is made from files of a format of their own:
/// `type.Attribute<FileFormat>(FileFormat::Extensions{".mp3"}, &AudioClip::Load)`.
class FileFormat final : public Attribute {
 public:
  using Extensions = std::vector<std::string>;
  /// `file` is relative to the content; `Content::Locate` finds it.
  using Loader = std::shared_ptr<Asset> (*)(const std::string& file);

  /// Without extensions the class reads any file, but only when it is asked for by name.
  FileFormat(Extensions extensions, Loader load) : FileExtensions(std::move(extensions)), Load(load) {}

  const Extensions FileExtensions;
  const Loader Load;
};

/// The bytes of any file.
class TextAsset final : public Asset {
 public:
  Bytes Data;

  std::string Text() const { return std::string(AsText(Data)); }

  static void Describe(TypeBuilder<TextAsset>& type);
};

}  // namespace Engine
