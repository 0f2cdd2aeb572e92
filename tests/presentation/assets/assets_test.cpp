/*
 * Checks how assets are held in named sublevel groups and how atlas sprites are found by address.
 * The fixture writes small content files, each under an address, and the tests request them
 * through the shared asset and atlas services. One release of a group has to give back everything
 * requested under its name, which the tests confirm by asking the catalogue whether it still holds
 * the asset. Loads and failures are observed through the log, whose lines are used up as they are
 * taken, so each expectation covers only what happened since the last one.
 */
#include "engine/assets/catalogue.h"
#include "presentation/presentation_test.h"

namespace ObelModel {
namespace {

using testing::SizeIs;

/// An asset that cannot even be named once it breaks, so that releasing it fails.
class Brittle final : public Asset {
 public:
  const std::string& Name() const override {
    if (IsBroken) throw InvalidOperationError("No name.");
    return Asset::Name();
  }

  bool IsBroken = false;

  static void Describe(TypeBuilder<Brittle>& type) { type.Base<Asset>(); }
};

class AssetsTest : public PresentationTest {
 protected:
  AssetsTest() {
    Register<Brittle>();
    WriteContent("brittle.json", R"({"type": "Brittle"})", "Brittle");
    WriteContent("egg.json", R"({"name": "Egg"})", "Egg");
    WriteContent("note.txt", "hello", "Note");
    WriteContent("extra.json", R"({"type": "Atlas", "Files": ["art/ui/disc.svg"]})", "Extra");
  }

  // Drains the info log and keeps only the lines that report an asset or atlas load, so a second
  // call counts new loads only.
  std::vector<std::string> TakeLoads() {
    std::vector<std::string> lines = TakeInfos();
    std::erase_if(lines, [](const std::string& line) {
      return !line.starts_with("[Load] ") && !line.starts_with("[Atlas] Load");
    });
    return lines;
  }
};

TEST_F(AssetsTest, OneReleaseFreesAllOfAGroupEvenFromOverlappingRequests) {
  // The braces make an initializer_list whose tasks live as long as eggs does. None is awaited, so
  // the requests overlap.
  const auto eggs = {assets->InstantiateSublevelAsync("Nest", "Egg", nullptr),
                     assets->InstantiateSublevelAsync("Nest", "Egg", nullptr),
                     assets->InstantiateSublevelAsync("Other", "Egg", nullptr)};
  assets->LoadSublevelAssetAsync<TextAsset>("Nest", "Note").Detach();
  const auto note = Await(assets->LoadSublevelAssetAsync<TextAsset>("Nest", "Note"));

  assets->ReleaseSublevel("Nest");
  // Releasing a group that is already empty must not disturb the Egg held by Other.
  assets->ReleaseSublevel("Nest");
  Step();
  std::vector<bool> areAlive;
  for (const auto& egg : eggs) areAlive.push_back(static_cast<bool>(egg.Result()));
  EXPECT_THAT(areAlive, ElementsAre(false, false, true));
  EXPECT_FALSE(Catalogue::Release(*note)) << "The catalogue still holds the asset.";
}

TEST_F(AssetsTest, AReleaseThatFailsIsLoggedAndTheRestOfTheGroupGoesToo) {
  const auto egg = assets->InstantiateSublevelAsync("Nest", "Egg", nullptr);
  // It breaks only after its load has finished, so the release is what throws. Its place between
  // the egg and the note leaves something to release after it in either order.
  Await(assets->LoadSublevelAssetAsync<Brittle>("Nest", "Brittle"))->IsBroken = true;
  const auto note = Await(assets->LoadSublevelAssetAsync<TextAsset>("Nest", "Note"));

  EXPECT_NO_THROW(assets->ReleaseSublevel("Nest"));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[Release] type = Nest, error = ")));
  Step();
  EXPECT_FALSE(egg.Result());
  EXPECT_FALSE(Catalogue::Release(*note)) << "The catalogue still holds the asset.";
  // The failed asset has left the group too, so a second release does not try it again.
  assets->ReleaseSublevel("Nest");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AssetsTest, AGroupLoadsAnAddressOnceUntilItIsReleased) {
  // The second template argument names the group, which is later released as "UIComponent".
  const auto load = [this] { return Await(assets->LoadSublevelAssetAsync<TextAsset, UIComponent>("Note")); };
  EXPECT_EQ(load(), load());
  EXPECT_THAT(TakeLoads(), ElementsAre("[Load] Note"));
  assets->ReleaseSublevel("UIComponent");
  load();
  EXPECT_THAT(TakeLoads(), SizeIs(1));
}

TEST_F(AssetsTest, AFailedRequestIsLoggedAndFailsItsTask) {
  // With Egg already loaded as an object, the next request fails on its type and not on a missing
  // address.
  Await(assets->InstantiateSublevelAsync("Nest", "Egg", nullptr));
  EXPECT_THROW(Await(assets->LoadSublevelAssetAsync<TextAsset>("Nest", "Egg")), InvalidCastError);
  EXPECT_THROW(Await(assets->InstantiateSublevelAsync("Nest", "Nothing", nullptr)), KeyNotFoundError);
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(AssetsTest, SpritesWaitForOnePrewarmAndCreatureAtlasesCountAsOne) {
  const std::string big = "Assets/Res/Art/Addressable/Atlas/Creatures/Big/Big0.png";
  // Left pending so that two requests wait for the same prewarm. The second one also shows that
  // text after a second colon is ignored.
  const auto own = atlases->GetSprite(big + ":sponge");
  EXPECT_EQ(Require(Await(atlases->GetSprite(big + ":amphibian:ignored"))).Name(), "amphibian");
  EXPECT_NE(own.Result(), nullptr);
  EXPECT_THAT(TakeLoads(), SizeIs(6));
  // The small creature atlases share a key as the big ones do, whichever number an address has.
  EXPECT_NE(Await(atlases->GetSprite("Assets/Res/Art/Addressable/Atlas/Creatures/Small/Small3.png:coelacanth")),
            nullptr);
  EXPECT_THAT(TakeLoads(), IsEmpty());

  EXPECT_NE(Await(atlases->GetSprite("Extra:disc")), nullptr);
  // An unknown sprite in a loaded atlas gives null and loads nothing again.
  EXPECT_EQ(Await(atlases->GetSprite("Extra:nothing")), nullptr);
  EXPECT_THAT(TakeLoads(), ElementsAre("[Atlas] Load, key = Extra"));
}

TEST_F(AssetsTest, ABadAtlasOrUriSpoilsOnlyItself) {
  // Overwritten before the first sprite request, so the prewarm meets the malformed file while the
  // other atlases still load.
  WriteContent("atlases/creatures_big_0.json", "{");
  EXPECT_NE(Await(atlases->GetSprite("Creatures/Big/Big:nautiloid")), nullptr);
  EXPECT_EQ(Await(atlases->GetSprite("sponge")), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("creatures_big_0.json"), "[Atlas] uri is wrong! uri=sponge"));
}

}  // namespace
}  // namespace ObelModel
