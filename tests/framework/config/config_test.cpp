/*
 * Tests how records get from lines of JSON into categories and how they are looked up by record
 * class. A category is marked with ConfigAttribute and its base class names the record it holds,
 * so registering it is enough for an existing component to serve it.
 */
#include "framework/config/config_component.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

struct Species : IConfig {
  std::string Name;

  static void Describe(TypeBuilder<Species>& type) { type.Base<IConfig>().Field("Name", &Species::Name); }
};

struct SpeciesCategory : ACategoryOf<Species> {
  static void Describe(TypeBuilder<SpeciesCategory>& type) { type.Base<ACategory>().Attribute<ConfigAttribute>(); }
};

struct NoCategory {
  static void Describe(TypeBuilder<NoCategory>& type) { type.Attribute<ConfigAttribute>(); }
};

using ConfigTest = FrameworkTest;

TEST_F(ConfigTest, CategoriesAreFoundByTheirRecordClassOnEveryLoad) {
  const Type& species = TypeOf<Species>();
  const auto configs = Game::Scene()->AddComponent<ConfigComponent>();
  EXPECT_THAT([&] { configs->GetAll(species); }, ThrowsWith("ConfigComponent not found key: " + species.FullName()));
  EXPECT_EQ(configs->TryGet(species, 1), nullptr);

  Register<SpeciesCategory>();
  EXPECT_THROW(configs->GetOne(species), InvalidOperationError);
  // The text has a field that Species lacks, CRLF line ends, an empty line and a negative ID. Both
  // records load, in the order of the text and not of their IDs.
  configs->GetCategory(species)->ReadRecords("{\"ID\": 9, \"Name\": \"cod\", \"Extra\": 1}\r\n\r\n{\"ID\": -2}\r\n");
  EXPECT_THAT(configs->GetAll(species), ElementsAre(configs->GetOne(species), configs->Get(species, -2)));
  EXPECT_EQ(dynamic_cast<Species&>(Require(configs->Get(species, 9))).Name, "cod");

  Register<NoCategory>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("class: NoCategory not inherit from ACategory")));
}

TEST_F(ConfigTest, ABadLineIsNamed) {
  // In turn: an ID already used by the line before, an ID that is no number, no record at all, and
  // JSON that is cut off. The message quotes the line as it stands, leading space included.
  for (const std::string line : {" {\"ID\": 1}", "{\"ID\": \"two\"}", "null", "{"}) {
    EXPECT_THAT([&] { SpeciesCategory().ReadRecords("{\"ID\": 1}\n" + line); },
                ThrowsWith("parser json fail: " + line));
  }
}

TEST_F(ConfigTest, TheGlobalTextComesFromTheReferenceTableOfAResource) {
  EXPECT_THAT(&ConfigHelper::GetGlobal, ThrowsWith("load global config file fail"));
  WriteContent("resources/KV.json", R"({"name": "KV", "behaviours": [
    {"type": "ReferenceCollector", "data": [["GlobalProto", {"type": "TextAsset", "Text": "everything"}]]}]})");
  EXPECT_EQ(ConfigHelper::GetGlobal(), "everything");
}

}  // namespace
}  // namespace ObelModel
