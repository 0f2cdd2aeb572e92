/*
 * Creates the secrets file and derives from it what the other tools need. One table of recipes
 * drives both directions: Generate makes a value for each row that the file lacks, and
 * ClientSettings hands the rows out again.
 */
#include "pack/secrets.h"

#include <openssl/rand.h>
#include <sys/stat.h>

#include "engine/script/signing.h"

namespace Pack {
namespace {

constexpr std::string_view SigningKeyName = "script_private_key";

/// One digit for each tap on the four hidden buttons of the pre-release switch, such as "2031".
std::string ButtonIndices(ByteView bytes) {
  std::string digits;
  // The remainder is 0 to 3, one for each button: the bytes 6, 0, 255 and 9 give "2031". As 256
  // divides by 4, all digits are equally likely.
  for (const uint8_t byte : bytes) digits += static_cast<char>('0' + byte % 4);
  return digits;
}

struct Recipe {
  std::string_view Name;
  int RandomBytes;
  std::string (*Encode)(ByteView);
};

// A new row is generated on the next run for files that lack it, and it also goes into the client
// settings, because ClientSettings leaves out SigningKeyName alone.
constexpr Recipe Recipes[] = {
    {"aes_key", 18, &Base64Encode},  {"aes_iv", 16, &Base64Encode},
    {"aes_salt", 16, &Base64Encode}, {SigningKeyName, Signing::KeySize, &Base64Encode},
    {"game_key", 16, &HexEncode},    {"pre_release_code", 4, &ButtonIndices},
};

Bytes RandomBytes(int count) {
  Bytes bytes(count);
  // RAND_bytes returns 1 on success; with any other result the buffer must not be used as a key.
  if (RAND_bytes(bytes.data(), count) != 1) throw CryptographicError("Random numbers are not available.");
  return bytes;
}

/// Files that are made during its life belong to their owner alone, from their first byte on.
class PrivateFiles {
 public:
  ~PrivateFiles() { umask(_outerMask); }

 private:
  // umask sets the new mask and returns the old one, which the destructor puts back. A file asked
  // for with mode 0666 is made with 0600. The mask holds for the whole process.
  mode_t _outerMask = umask(S_IRWXG | S_IRWXO);
};

}  // namespace

void Secrets::Generate(const Path& file) {
  const Json known = std::filesystem::exists(file) ? Secrets(file)._values : Json();
  Json values = known;
  for (const Recipe& recipe : Recipes) {
    if (!values.Find(recipe.Name)) values.Set(recipe.Name, recipe.Encode(RandomBytes(recipe.RandomBytes)));
  }
  const PrivateFiles privately;
  // A file that already has every secret is not written again.
  if (values != known) Files::Write(file, values.Dump());
}

Secrets::Secrets(const Path& file) : _values(Json::Parse(Files::ReadText(file))) {}

Cipher Secrets::ScriptCipher() const {
  return {_values["aes_key"].AsText(), _values["aes_iv"].AsText(), _values["aes_salt"].AsText()};
}

Bytes Secrets::SigningKey() const { return Base64Decode(_values[SigningKeyName].AsText()); }

Json::Object Secrets::ClientSettings() const {
  Json::Object settings;
  for (const Recipe& recipe : Recipes) {
    if (recipe.Name != SigningKeyName) settings.push_back({std::string(recipe.Name), _values[recipe.Name]});
  }
  // Derived from the signing key on each call instead of being stored, so the two always belong
  // together.
  settings.push_back({"script_public_key", Base64Encode(Signing::PublicKeyOf(SigningKey()))});
  return settings;
}

}  // namespace Pack
