#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "sdk/cloud/packs/pack_record.h"

namespace Nimbex {

/// The resource sets that the client has checked, each in a folder of its own below "sets" in the data folder, and
/// which of them is in use. A set is taken from where the updater installed it only once the signature over its
/// record, its version and every file's size and digest have been checked; the updater's own copy is never used, and
/// one that is refused is removed at once.
///
/// A set that is taken is on trial from the start of the game on it until `ConfirmTrial`. A start on trial that fails
/// on the road fails the trial at once (`FailTrial`); one that is cut off, by a process that is killed or a device that
/// goes off, spends one of `MostCutStarts` tries, which `BeginLaunch` counts; a quit spends none (`PauseTrial`). A
/// failed trial leaves the last good set in use again, or none, and its version is never taken again.
///
/// The record of what has been checked is "sets/state.json", which a pack cannot write, with a copy beside it that is
/// read when the first is damaged. It holds the digest of each set's list, so that a start needs only to check that
/// digest, the files' sizes and that no link lies on their paths; the pass over every byte (`FindDamage`) runs beside
/// the update screens. Each copy is replaced in one step, so a process that dies at any point leaves the old state or
/// the new, and folders that it does not name are cleared away at the next launch.
///
/// One process at a time owns the sets, from its first change or judgement of them to its end; another only reads
/// them, so that it neither judges a live trial nor removes a folder in use. One thread at a time.
class ResourceSets {
 public:
  /// A set that may not be used. The code is the update error that the player is shown.
  class Refusal : public Engine::Error {
   public:
    Refusal(uint32_t code, const std::string& message) : Error(message), Code(code) {}
    const uint32_t Code;
  };

  /// A set that may be used.
  struct Set {
    Engine::Path Folder;
    std::string Version;
    /// The files that its list names, by their path below the folder with "/" between folders. Nothing else in the
    /// folder belongs to the set, and nothing else may be read from it.
    std::set<std::string, std::less<>> Files;
  };

  /// How many starts on trial may be cut off before the trial counts as failed.
  static constexpr uint32_t MostCutStarts = 3;

  /// `root` holds the sets; `publicKey` is the publisher's raw Ed25519 key.
  ResourceSets(Engine::Path root, Engine::Bytes publicKey);
  /// Below the data folder, with the settings' "script_public_key".
  static ResourceSets OfThisDevice();

  /// Checks the set that the updater has installed in `installed`, moves it here and puts it on trial, in place of
  /// any trial before it. `offered` is the version that the update site offered, when there was an offer; the record
  /// must give the same, and a version newer than the one in use. Returns the version. Throws `Refusal`, having removed
  /// what was installed.
  std::string Adopt(const Engine::Path& installed, const std::optional<std::string>& offered);
  /// Where the launch begins: a start on trial that has not ended since was cut off, and spends a try. Returns whether
  /// the trial has failed by that. Throws `IoError` when the state cannot be written.
  bool BeginLaunch();
  /// The set on trial, or else the last good one, after the checks that need no pass over its bytes. A set that fails
  /// them is let go, with a warning.
  std::optional<Set> InUse();
  /// `InUse`, for a start of the game, which begins the trial.
  std::optional<Set> StartGame();
  /// The version of the set in use, without checking it.
  std::optional<std::string> VersionInUse() const;
  /// The set on trial becomes the last good one. Nothing happens without a trial.
  void ConfirmTrial();
  /// The start on trial has failed on the road: its version is never taken again. The folder stays until the next
  /// launch, since the game may still read from it.
  void FailTrial();
  /// The game on trial ends without a verdict, as on a quit: the next start tries again and spends no try.
  void PauseTrial();

  /// A pass over every byte of the set on trial, and then of the last good one, until one is whole. Returns the
  /// folders of those whose files are no longer as their lists say, for `LetGo`. It changes nothing, so it may run on a
  /// copy on another thread.
  std::vector<std::string> FindDamage() const;
  /// Lets go of the sets in these folders, which `FindDamage` found, with a warning for each.
  void LetGo(const std::vector<std::string>& folders);
  bool IsOnTrial() const { return _trial.has_value(); }
  bool HasFailed(const std::string& version) const;

 private:
  /// A checked set as the state records it.
  struct Entry {
    /// Below the root.
    std::string Folder;
    std::string Version;
    /// The SHA-256 of the record's text, in hex.
    std::string Record;
    /// Whether the game has been started on a set on trial, and has not ended since.
    bool IsStarted = false;
    /// The starts on trial that were cut off.
    uint32_t CutStarts = 0;
  };

  /// Checks the signature. Throws `Refusal`.
  PackRecord ReadRecord(const Engine::Path& folder, std::string& digest) const;
  /// Throws `Refusal` unless the folder holds just the files that the record names, each of its size and digest.
  static void RequireFiles(const Engine::Path& folder, const PackRecord& record);
  /// The list of a set that is still as it was checked, short of a pass over its bytes; nothing for one that is not.
  std::optional<PackRecord> OpenRecord(const Entry& entry) const;
  std::optional<Set> Open(const Entry& entry) const;
  /// Reads the state from its first copy that is whole. Throws `FormatError` when neither is.
  void Load(const Engine::Json& state);
  /// Whether this process owns the sets; it does from the first call on, unless another process does. Makes the root.
  bool IsOwner() const;
  /// Empties the slot; the folder of what it held goes at the next `Save`.
  void Forget(std::optional<Entry>& slot);
  /// Writes the state, then removes the folders that were let go. Only the owner writes.
  void Save();

  Engine::Path _root;
  Engine::Bytes _publicKey;
  std::optional<Entry> _good;
  std::optional<Entry> _trial;
  std::vector<std::string> _failed;
  /// Below the root: folders that the state names until it is next saved.
  std::vector<std::string> _leaving;
};

}  // namespace Nimbex
