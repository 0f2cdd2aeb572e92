// The input is what an attacker might put in place of the script files, at three depths: as cipher text, as a signed
// file, and as the content behind a good signature. Signed bytecode is trusted, so the last stops short of Lua.

#include "engine/script/bytecode.h"
#include "engine/script/cipher.h"
#include "support/sandbox.h"
#include "support/test_scripts.h"

namespace Engine {
namespace {

struct Fixture {
  Sandbox Application;
  ScriptDomain Domain;
  const Cipher Scrambler{"b2JlbC10ZXN0LXBocmFzZS0x", "EBESExQVFhcYGRobHB0eHw==", "AAECAwQFBgcICQoLDA0ODw=="};
  const Bytes PublicKey = TestScripts::PublicKey();
  const ScriptImage Image = CompileScripts({TestScripts::Main("local depth = 1.5 return 'deep' .. depth")});
  const ScriptImage::SignedFiles Files = Image.Sign(TestScripts::PrivateKey());
};

template <class Expected>
bool Refuses(auto work) {
  try {
    work();
    return false;
  } catch (const Expected&) {
    return true;
  }
}

/// The input as changes to a good file, which gets the fuzzer past marks and digests.
Bytes Overlay(ByteView good, ByteView changes) {
  Bytes changed(good.begin(), good.end());
  changed.resize(std::max(good.size(), changes.size()));
  for (size_t i = 0; i < changes.size(); ++i) changed[i] ^= changes[i];
  return changed;
}

void Try(Fixture& fixture, ByteView input) {
  const auto requireRefusal = [&](ByteView forged) {
    if (std::ranges::equal(forged, fixture.Files.Image)) return;
    if (!Refuses<BadImageError>(
            [&] { fixture.Domain.LoadAssembly(forged, fixture.Files.Symbols, fixture.PublicKey); })) {
      std::abort();
    }
  };
  Refuses<CryptographicError>([&] { requireRefusal(fixture.Scrambler.Decrypt(input)); });
  requireRefusal(Overlay(fixture.Files.Image, input));

  const auto resign = [&](ByteView file) {
    return Signing::Sign(Overlay(*Signing::Verify(file, fixture.PublicKey), input), TestScripts::PrivateKey());
  };
  const auto& [image, symbols] = fixture.Files;
  Refuses<BadImageError>([&] { ScriptImage::Open(resign(image), symbols, fixture.PublicKey); });
  Refuses<BadImageError>([&] { ScriptImage::Open(image, resign(symbols), fixture.PublicKey); });

  const ScriptImage::Module& module = fixture.Image.Modules[0];
  Refuses<BadImageError>([&] { Bytecode::WithSymbols(Overlay(module.Code, input), module.Symbols); });
}

}  // namespace
}  // namespace Engine

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* fixture = new Engine::Fixture;
  Engine::Try(*fixture, {data, size});
  return 0;
}
