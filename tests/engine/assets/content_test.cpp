/*
 * Writes small content files, loads them through the catalogue and checks the error texts, how
 * long assets stay loaded and which copy of a file is read. The fixture registers a behaviour type
 * and writes a caption and a template that uses it, and most tests build on these two. Lifetimes
 * are watched through weak pointers, because a strong one held by the test would itself keep the
 * asset loaded.
 */
#include "engine/assets/content.h"

#include "engine/assets/asset.h"
#include "engine/assets/catalogue.h"
#include "engine/core/text.h"
#include "engine/scene/wired_event.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// Has one field of each kind that a scene file must resolve differently: a plain number, an asset,
// a reference to another object's behaviour and an event wired to methods.
struct Sign : Behaviour {
  int Size = 0;
  std::shared_ptr<TextAsset> Caption;
  Ref<Sign> Next;
  WiredEvent<> Read;

  static void Describe(TypeBuilder<Sign>& type) {
    type.Base<Behaviour>()
        .Field("Size", &Sign::Size)
        .Field("Caption", &Sign::Caption)
        .Field("Next", &Sign::Next)
        .Field("Read", &Sign::Read);
  }
};

class ContentTest : public EngineTest {
 protected:
  ContentTest() {
    // The type must be registered before a scene or template that names "Sign" is read.
    Assembly::Model().Add<Sign>();
    WriteContent("caption.txt", "packed", "Caption");
    WriteContent("post.json", R"({"name": "Post", "children": [
      {"name": "Board", "behaviours": [{"type": "Sign", "Size": 1, "Caption": "caption.txt"}]}]})",
                 "Post");
  }
};

TEST_F(ContentTest, ABadSceneNamesTheFileAndThePlaceAndLeavesTheOpenSceneAlone) {
  // Puts the fields on a child B of A, so that the messages must give the whole path A.B. Doubled
  // braces come out of Format as single ones.
  const auto sign = [](std::string_view fields) {
    return Format(R"({{"name": "A", "children": [{{"name": "B", "behaviours": [{{"type": "Sign", {0}}}]}}]}})", fields);
  };
  // Places are counted in the whole file: `{"objects": [` takes 13 characters, so in "{]" the
  // bracket is column 15.
  const std::pair<std::string, std::string> cases[] = {
      {"{]", "bad.json: The JSON is malformed at line 1, column 15."},
      {R"({"name": "A", "behaviours": [{"type": "Sing"}]})", R"(bad.json: A: The type "Sing" is unknown.)"},
      {R"({"name": "A", "behaviours": [{"type": "TextAsset"}]})", "bad.json: A: TextAsset is no Behaviour."},
      {R"({"name": "A", "postion": [0, 0]})", "bad.json: A.postion: An object has no such member."},
      {R"({"name": "A", "template": "bad.json"})", "bad.json refers to itself."},
      {sign(R"("Sise": 1)"), R"(bad.json: A.B.Sign: Sign has no field "Sise".)"},
      {sign(R"("Size": "big")"), "bad.json: A.B.Sign.Size: Expected a whole number."},
      {sign(R"("Next": "C")"), R"(bad.json: A.B.Sign.Next: There is no object "C".)"},
      {sign(R"("Next": "A")"), R"(bad.json: A.B.Sign.Next: "A" has no Sign.)"},
      {sign(R"("Caption": "gone.txt")"), "bad.json: A.B.Sign.Caption: gone.txt is missing from the content."},
      {sign(R"("Read": [["A", "Vanish"]])"), R"(bad.json: A.B.Sign.Read[0]: SceneObject has no method "Vanish")"},
  };
  // Gives the file its address once; the loop then replaces only the text behind it.
  WriteContent("bad.json", "", "Bad");
  SceneObject::Create("Open");
  for (const auto& [object, message] : cases) {
    WriteContent("bad.json", Format(R"({{"objects": [{0}]}})", object));
    EXPECT_THAT([this] { Await(Catalogue::LoadSceneAsync("Bad")); }, ThrowsWith<ContentError>(message));
    // The one object is "Open". A scene that failed halfway must neither remove it nor leave
    // objects of its own behind.
    EXPECT_EQ(World::Get().ObjectCount(), 1);
  }
}

TEST_F(ContentTest, AnAddressCannotLeadOutsideTheContent) {
  Files::Write(Paths::PersistentData() / "secret.txt", "secret");
  Files::Write(
      Paths::Content() / "catalogue.json",
      Json().Set("Up", "../data/secret.txt").Set("Root", (Paths::PersistentData() / "secret.txt").string()).Dump());
  // One address climbs out by a relative path, the other names an absolute one. The file exists in
  // the persistent data folder, so the refusal is not just a missing file.
  for (const char* address : {"Up", "Root"}) {
    EXPECT_THAT([&] { Await(Catalogue::LoadAsync<TextAsset>(address)); },
                ThrowsWith<ContentError>("not a path inside"));
  }
  // An address that the catalogue does not list is a different error from one that leads to a bad
  // path.
  EXPECT_THROW(Await(Catalogue::LoadAsync<TextAsset>("Unlisted")), KeyNotFoundError);
}

TEST_F(ContentTest, AnAssetStaysLoadedUntilEachLoadIsReleased) {
  // The task is dropped before it completes, but the load still counts. Together with the next one
  // that makes two, so the asset must survive the first release and go with the second.
  EXPECT_FALSE(Catalogue::LoadAsync<TextAsset>("Caption").IsCompleted());
  const std::weak_ptr<TextAsset> caption = Await(Catalogue::LoadAsync<TextAsset>("Caption"));
  for (int loads = 2; loads > 0; --loads) EXPECT_TRUE(Catalogue::Release(Require(caption.lock())));
  EXPECT_TRUE(caption.expired());
}

TEST_F(ContentTest, ReleasingAnInstanceFreesWhatItsTemplateHeld) {
  const Ref<SceneObject> parent = SceneObject::Create("Street");
  const Ref<SceneObject> post = Await(Catalogue::InstantiateAsync("Post", parent));
  const std::weak_ptr<TextAsset> caption = Find<Sign>("Street/Post/Board")->Caption;

  // The parent was created directly and not by the catalogue, so there is nothing to release and
  // it stays as it is.
  EXPECT_FALSE(Catalogue::ReleaseInstance(parent));
  EXPECT_TRUE(Catalogue::ReleaseInstance(post));
  // The released object is gone only after a frame has run, and with it the last holder of the
  // caption.
  Step();
  EXPECT_FALSE(post);
  EXPECT_TRUE(caption.expired());
}

TEST_F(ContentTest, WhatASceneLoadedStaysLoadedAfterItClosesUntilTheSceneIsLetGo) {
  WriteContent("street.json",
               R"({"objects": [{"name": "Street", "children": [{"name": "Post", "template": "post.json"}]}]})",
               "Street");
  std::shared_ptr<LoadedScene> street = Await(Catalogue::LoadSceneAsync("Street"));
  const std::weak_ptr<TextAsset> caption = Find<Sign>("Street/Post/Board")->Caption;
  // The strong pointer that Load returns ends with this statement, so from here on the test itself
  // holds neither the template nor the caption.
  const std::weak_ptr<SceneObject> post = Content::Load<SceneObject>("post.json");

  Await(Catalogue::UnloadSceneAsync(street));
  Step();
  // The objects are destroyed by now, so only the scene handle can still be holding the two
  // assets; dropping it below must free both.
  EXPECT_FALSE(caption.expired() || post.expired());
  street = nullptr;
  EXPECT_TRUE(caption.expired() && post.expired());
}

TEST_F(ContentTest, AnEntryChangesAndExtendsItsTemplate) {
  // "Big" refers to "Plain/Board", which comes later in the list, so references can only be
  // resolved once the objects of the scene exist.
  OpenScene(R"([{"name": "Big", "template": "post.json", "children": [
                  {"name": "Board", "behaviours": [{"type": "Sign", "Size": 9, "Next": "Plain/Board"}]}, {"name": "Lamp"}]},
                {"name": "Plain", "template": "post.json"}])");
  const Ref<Sign> big = Find<Sign>("Big/Board");
  // "Board" matches a child of the template and changes it, while "Lamp" matches none and is
  // added: two children, not three.
  EXPECT_EQ(Find("Big")->ChildCount(), 2);
  EXPECT_EQ(big->Size, 9);
  // The other instance still has the template's 1, so the 9 was not written into the shared
  // template. The caption, which the entry leaves out, is the same asset in both.
  EXPECT_EQ(big->Next->Size, 1);
  EXPECT_EQ(big->Caption, big->Next->Caption);
}

TEST_F(ContentTest, TheCheckedFilesOfResourcesTakenIntoUseDuringTheRunOverlayThePackedContentUntilLetGo) {
  EXPECT_EQ(Await(Catalogue::LoadAsync<TextAsset>("Caption"))->Text(), "packed");

  const Path pack = Paths::PersistentData() / "1";
  Files::Write(pack / "caption.txt", "updated");
  Files::Write(pack / "catalogue.json", R"({"New": "caption.txt"})");
  // Reading this file would fail, so the instantiation of "Post" further down proves that an
  // unlisted file is passed over in favour of the packed one.
  Files::Write(pack / "post.json", "{broken");
  Files::Write(pack / "loose.txt", "not checked");
  // Writing the files changes nothing until the folder is taken into use.
  EXPECT_EQ(Await(Catalogue::LoadAsync<TextAsset>("Caption"))->Text(), "packed");

  // Files beside the checked ones are not read, nor is a catalogue that was not checked.
  Content::UseInstalled(pack, {"caption.txt", "catalogue.json"});
  for (const char* address : {"Caption", "New"}) {
    // The packed caption was loaded before and never released, yet the same address must now give
    // the new text.
    EXPECT_EQ(Await(Catalogue::LoadAsync<TextAsset>(address))->Text(), "updated");
  }
  // The path is brought to its plain form before it is compared with the checked names, so
  // "./caption.txt" finds "caption.txt".
  EXPECT_EQ(Files::ReadText(Content::Locate("./caption.txt")), "updated");
  EXPECT_TRUE(Await(Catalogue::InstantiateAsync("Post")));
  EXPECT_EQ(Content::TryLocate("loose.txt"), std::nullopt);
  // A second call replaces the list instead of adding to it. The catalogue is no longer on it, so
  // the address "New" disappears.
  Content::UseInstalled(pack, {"caption.txt"});
  EXPECT_FALSE(Catalogue::Contains("New"));

  Content::UseInstalled({}, {});
  EXPECT_EQ(Await(Catalogue::LoadAsync<TextAsset>("Caption"))->Text(), "packed");
  EXPECT_FALSE(Catalogue::Contains("New"));
}

}  // namespace
}  // namespace Engine
