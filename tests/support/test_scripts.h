#pragma once

#include "engine/script/script_compiler.h"
#include "engine/script/script_domain.h"
#include "engine/script/signing.h"

/// Script images for tests, benchmarks and fuzzers.
namespace Engine::TestScripts {

inline Bytes PrivateKey() { return Bytes(Signing::KeySize, 7); }
inline Bytes PublicKey() { return Signing::PublicKeyOf(PrivateKey()); }

inline ScriptImage::SignedFiles Build(const std::vector<ScriptSource>& sources) {
  return CompileScripts(sources).Sign(PrivateKey());
}

inline void Load(ScriptDomain& domain, const std::vector<ScriptSource>& sources) {
  const ScriptImage::SignedFiles files = Build(sources);
  domain.LoadAssembly(files.Image, files.Symbols, PublicKey());
}

/// The file "main.lua", whose static method `Run` of the class "Test.Main" is `body`. The body's lines keep their
/// numbers.
inline ScriptSource Main(const std::string& body) {
  return {"main.lua", "local function run(...) " + body +
                          "\nend\nlocal Main = class('Test.Main')\nfunction Main.Run() return run() end"};
}

inline Value RunMain(const ScriptDomain& domain) {
  return domain.FindStaticMethod(Require(domain.FindType("Test.Main")), "Run", 0).Invoke();
}

}  // namespace Engine::TestScripts
