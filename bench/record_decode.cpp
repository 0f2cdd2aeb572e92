// What the record reader costs over code written for one record. Both fill a fresh record from the same bytes.

#include <benchmark/benchmark.h>
#include <endian.h>

#include "sdk/cloud/records/directory_records.h"

namespace Nimbex {
namespace {

// Sixteen roles with every field that `DecodeByHand` reads filled in; the role name takes several
// bytes a character.
Bytes EncodedRoles() {
  SevrinRoleCollection roles;
  for (int i = 0; i < 16; ++i) {
    SevrinRoleInfo& role = roles.RoleInfos.emplace_back();
    role.OpenId = "player-" + std::to_string(i);
    role.TreeId = role.LeafId = role.RoleLevel = i;
    role.LastLoginTime = role.RoleId = 1'700'000'000 + i;
    role.RoleName = "三叶虫";
    role.UserData = "level=3";
  }
  return *roles.Encode();
}

// A reading position in bytes that it does not own. Its methods return false instead of reading
// past `End`.
struct Cursor {
  const uint8_t* Next;
  const uint8_t* End;

  template <class T>
  bool Number(T& number) {
    if (End - Next < static_cast<ptrdiff_t>(sizeof number)) return false;
    std::memcpy(&number, Next, sizeof number);
    // Numbers are big-endian and must be 4 or 8 bytes wide, as any other width would take the
    // 64-bit way. The copy above allows for an unaligned `Next`.
    number = sizeof number == 4 ? be32toh(number) : be64toh(number);
    Next += sizeof number;
    return true;
  }

  bool Text(std::string& text) {
    int32_t length = 0;
    // A text is its length and then its bytes: "player-0" is a 4-byte 8 and 8 characters. The
    // length is checked against what is left before anything is copied.
    if (!Number(length) || length < 0 || End - Next < length) return false;
    text.assign(reinterpret_cast<const char*>(Next), length);
    Next += length;
    return true;
  }
};

bool DecodeByHand(SevrinRoleCollection& roles, ByteView bytes) {
  Cursor in{bytes.data(), bytes.data() + bytes.size()};
  int32_t count = 0;
  // Each role takes more than one byte, so with 100 bytes left a count of 101 must be wrong.
  // Refusing it here keeps `resize` from allocating for it.
  if (!in.Number(count) || count < 0 || count > in.End - in.Next) return false;
  roles.RoleInfos.resize(count);
  return std::ranges::all_of(roles.RoleInfos, [&](SevrinRoleInfo& role) {
    // `&&` reads from left to right, so this order is the order of the fields in the bytes.
    return in.Text(role.OpenId) && in.Number(role.TreeId) && in.Number(role.LeafId) && in.Number(role.LastLoginTime) &&
           in.Number(role.RoleId) && in.Number(role.RoleLevel) && in.Text(role.RoleName) && in.Text(role.UserData);
  });
}

bool DecodeByReader(SevrinRoleCollection& roles, ByteView bytes) { return roles.Decode(bytes); }

void RecordDecode(benchmark::State& state, bool (*decode)(SevrinRoleCollection&, ByteView)) {
  const Bytes bytes = EncodedRoles();
  // Encoding the result again proves, before any timing, that the decoder fills every encoded
  // field.
  if (SevrinRoleCollection roles; !decode(roles, bytes) || roles.Encode() != bytes) {
    return state.SkipWithError("The decoded record differs from the encoded one.");
  }
  for (auto _ : state) {
    SevrinRoleCollection roles;
    benchmark::DoNotOptimize(decode(roles, bytes));
    benchmark::DoNotOptimize(roles);
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}
BENCHMARK_CAPTURE(RecordDecode, reader, &DecodeByReader);
BENCHMARK_CAPTURE(RecordDecode, by_hand, &DecodeByHand);

}  // namespace
}  // namespace Nimbex
