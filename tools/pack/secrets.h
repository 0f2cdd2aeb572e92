#pragma once

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/script/cipher.h"

namespace Pack {

using namespace Engine;

/// The keys of one line of builds, kept in a JSON file that only its owner can read. Whoever has it can publish
/// script code to every client that was built with it.
class Secrets {
 public:
  /// Adds a random value for each secret that the file lacks. Those it has are never changed.
  static void Generate(const Path& file);

  explicit Secrets(const Path& file);

  Cipher ScriptCipher() const;
  Bytes SigningKey() const;
  /// What a client needs in its settings: all but the signing key, and the public key that goes with it.
  Json::Object ClientSettings() const;

 private:
  Json _values;
};

}  // namespace Pack
