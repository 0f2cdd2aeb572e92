/*
 * Builds a folder full of symbolic links and checks which relative names are accepted as staying
 * inside it. An accepted name comes back joined to the folder, with its links left unresolved.
 */
#include "engine/core/files.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(FilesInside, RefusesANameOrALinkThatLeadsOutOfTheFolder) {
  const TemporaryFolder root;
  const Path folder = root.Location() / "folder";
  Files::Write(folder / "a/file.txt", "in");
  Files::Write(root.Location() / "outside/file.txt", "out");
  for (const auto& [link, target] : std::initializer_list<std::pair<const char*, Path>>{
           {"inner", "a"},
           {"a/back", "../a/file.txt"},
           {"a/deep", "../../outside"},
           {"up", ".."},
           {"absolute", root.Location() / "outside"},
           {"chain", "a/deep"},
           {"loop", "loop"},
           {"dangling-in", "a/none"},
           {"dangling-out", "../none"},
       }) {
    // A relative target counts from the folder that holds the link, so "a/deep" leads from a up
    // twice and out. Targets need not exist, which allows the dangling links and the loop.
    std::filesystem::create_symlink(target, folder / link);
  }

  // A missing file is accepted as long as its place is inside. The last name is refused for its
  // "..", although it would end up inside.
  const std::pair<const char*, bool> cases[] = {
      {"a/file.txt", true},
      {"a/new/file.txt", true},
      {"inner/file.txt", true},
      {"a/back", true},
      {"dangling-in", true},
      {"a/deep/file.txt", false},
      {"a/deep", false},
      {"up/outside/file.txt", false},
      {"absolute/file.txt", false},
      {"chain/file.txt", false},
      {"loop", false},
      {"dangling-out", false},
      {"", false},
      {"/etc/passwd", false},
      {"a/../a/file.txt", false},
  };
  for (const auto& [relative, isInside] : cases) {
    const std::optional<Path> path = Files::Inside(folder, relative);
    EXPECT_EQ(path.has_value(), isInside) << relative;
    if (path) EXPECT_EQ(*path, folder / relative);
  }
}

TEST(FilesInside, WithoutAFolderChecksTheNameAlone) {
  // With no folder there are no links to follow, and the name comes back as it is.
  EXPECT_EQ(Files::Inside({}, "a/b"), Path("a/b"));
  EXPECT_FALSE(Files::Inside({}, "a/../../b"));
}

}  // namespace
}  // namespace Engine
