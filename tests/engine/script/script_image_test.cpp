/*
 * Checks the compiled form of scripts: a signed image, and a symbols file that holds the names
 * needed for messages. Sources are compiled, signed with the test key and loaded into a domain,
 * which has to refuse anything altered, mismatched or malformed. Compile errors have to name the
 * source file and line.
 */
#include "engine/script/script_test.h"

namespace Engine {
namespace {

using ScriptImageTest = ScriptTest;

TEST_F(ScriptImageTest, KeepsFileAndVariableNamesInTheSymbolsOnly) {
  const auto files = TestScripts::Build({{"reef.lua", "local hiddenPearl = 1"}});
  for (const char* name : {"reef.lua", "hiddenPearl"}) {
    EXPECT_THAT(std::string(AsText(files.Image)), Not(HasSubstr(name)));
    EXPECT_THAT(std::string(AsText(files.Symbols)), HasSubstr(name));
  }
}

TEST_F(ScriptImageTest, ReturnedCallsKeepTheirMeaning) {
  // A returned call has to pass on all its results, trailing nils included, so all(1, nil, nil)
  // yields 3 values. closing(4) returns the function and then its result 4.
  ExpectAll(R"(
    local function all(...) return select(1, ...) end
    local function closing(n) local get = function() return n end return all(get, get()) end)",
            {"select('#', all(1, nil, nil)) == 3", "select(2, closing(4)) == 4", "closing(5)() == 5"});
}

TEST_F(ScriptImageTest, RefusesWhatTheKeyDidNotSignOrThatDoesNotBelongTogether) {
  const ScriptImage image = CompileScripts({TestScripts::Main("return 1")});
  const auto good = image.Sign(TestScripts::PrivateKey());
  const auto foreign = image.Sign(Bytes(Signing::KeySize, 8));
  // Takes the file by value, so the copy changes and the original stays usable for the other
  // cases.
  const auto flipped = [](Bytes file) {
    file[file.size() / 3] ^= 1;
    return file;
  };
  // Signs after the change, so the signature matches and the contents themselves must lead to the
  // refusal.
  const auto edited = [&](void (*edit)(ScriptImage&)) {
    ScriptImage copy = image;
    edit(copy);
    return copy.Sign(TestScripts::PrivateKey());
  };
  const ScriptImage::SignedFiles cases[] = {
      foreign,
      {good.Image, foreign.Symbols},
      {flipped(good.Image), good.Symbols},
      {good.Image, flipped(good.Symbols)},
      {good.Symbols, good.Image},
      {good.Image, TestScripts::Build({TestScripts::Main("return 2")}).Symbols},
      {},
      edited([](ScriptImage& each) { each.Modules[0].Code.resize(40); }),
      edited([](ScriptImage& each) { each.Modules[0].Code[4] = 0x53; }),
      edited([](ScriptImage& each) { each.Classes[0].BaseName = "Test.Main"; }),
  };
  domain.emplace();
  for (const auto& files : cases) {
    // The index of the case, which is right only because the loop binds files by reference.
    EXPECT_THROW(domain->LoadAssembly(files.Image, files.Symbols, TestScripts::PublicKey()), BadImageError)
        << &files - cases;
  }
  // The same domain has refused every case above, so a failed load must leave nothing behind that
  // blocks a good one.
  domain->LoadAssembly(good.Image, good.Symbols, TestScripts::PublicKey());
  EXPECT_EQ(TestScripts::RunMain(*domain).As<int>(), 1);
}

TEST_F(ScriptImageTest, TheCompilerNamesTheFileAndLineOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nlocal x = = 1", "bad.lua:2: unexpected symbol"},
      {"local A = class('A')\nlocal B = class('A')", "bad.lua:2: A is declared twice"},
      {"local A = class('A', B)\nlocal B = class('B', A)", "bad.lua:1: the bases of A form a circle"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { CompileScripts({{"bad.lua", text}}); }, ThrowsWith<FormatError>(complaint));
  }
}

}  // namespace
}  // namespace Engine
