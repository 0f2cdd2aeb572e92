/*
 * Registers the reflected members of the basic asset classes and gives `TextAsset` a loader that
 * keeps a file's raw bytes.
 */
#include "engine/assets/asset.h"

#include "engine/assets/content.h"

namespace Engine {

void Asset::Describe(TypeBuilder<Asset>& type) { type.Base<Managed>().Property("Name", &Asset::Name, &Asset::SetName); }

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
  const FileFormat::Loader load = [](const std::string& file) -> std::shared_ptr<Asset> {
    auto asset = New<TextAsset>();
    asset->Data = Files::ReadBytes(Content::Locate(file));
    return asset;
  };
  // With no extensions listed, `FindFormat` picks this class only when exactly `TextAsset` is
  // wanted.
  type.Base<Asset>()
      .Attribute<FileFormat>(FileFormat::Extensions(), load)
      .Property("Data", &TextAsset::Data)
      .Property("Text", &TextAsset::Text,
                [](TextAsset& self, std::string_view text) { self.Data.assign(text.begin(), text.end()); });
}

}  // namespace Engine
