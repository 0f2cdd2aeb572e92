/*
 * Checks which file names a pack's record accepts: parts may contain dots, but an empty name, a
 * step upward, a slash at either end and two reserved names throw.
 */
#include "sdk/cloud/packs/pack_record.h"

#include "engine/core/text.h"
#include "support/engine_test.h"

namespace Nimbex {
namespace {

using namespace Engine;

TEST(PackRecordTest, ReadsOnlyNamesBelowTheFolderOfThePack) {
  const std::string digest(64, 'a');
  const auto record = [&](std::string_view name) { return Format("resources 1.0.0.2\n{0} 3 {1}\n", digest, name); };
  for (const char* name : {"a/b.json", "..a/b.json", "a/.../b", "./a", "a..", "a//b"}) {
    EXPECT_EQ(PackRecord::Parse(record(name)).Files.size(), 1u) << name;
  }
  for (const char* name : {"", "..", "../a", "a/../b", "a/..", "/a", "a/", "pack.list", "pack.sig"}) {
    EXPECT_THROW(PackRecord::Parse(record(name)), FormatError) << name;
  }
  // The length of 3 keeps the zero byte in the name, where a plain literal would end at it.
  EXPECT_THROW(PackRecord::Parse(record(std::string("a\0b", 3))), FormatError);
}

}  // namespace
}  // namespace Nimbex
