#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "sdk/cloud/packs/pack_record.h"

namespace Nimbex {

/// The resource sets that the client has checked, each in a folder of its own below "sets" in the data folder, and
/// which of them is in use. A set is taken from where the updater installed it only once the signature over its
/// record, its version and every file's size and digest have been checked; the updater's own copy is never used.
/// A set that is taken is on trial from the start of the game on it until `ConfirmTrial`. A trial that `BeginLaunch`
/// finds started and unconfirmed has failed: the last good set is in use again, or none, and the failed version is
/// never taken again.
///
/// The record of what has been checked is "sets/state.json", which a pack cannot write. It holds the digest of each
/// set's list, so a later start needs only to check that digest and the files' sizes. It is replaced in one step, so a
/// process that dies at any point leaves the old state or the new, and folders that it does not name are cleared away
/// at the next launch. One thread at a time.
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

  /// `root` holds the sets; `publicKey` is the publisher's raw Ed25519 key.
  ResourceSets(Engine::Path root, Engine::Bytes publicKey);
  /// Below the data folder, with the settings' "script_public_key".
  static ResourceSets OfThisDevice();

  /// Checks the set that the updater has installed in `installed`, moves it here and puts it on trial, in place of
  /// any trial before it. `offered` is the version that the update site offered, when there was an offer; the record
  /// must give the same, and a version newer than the one in use. Returns the version. Throws `Refusal`.
  std::string Adopt(const Engine::Path& installed, const std::optional<std::string>& offered);
  /// Where the launch begins: a trial that was started and has not been confirmed by now has failed. Returns whether
  /// one had.
  bool BeginLaunch();
  /// The set on trial, or else the last good one, after the checks that need no pass over its bytes. A set that fails
  /// them is let go.
  std::optional<Set> InUse();
  /// `InUse`, for a start of the game, which begins the trial.
  std::optional<Set> StartGame();
  /// The version of the set in use, without checking it.
  std::optional<std::string> VersionInUse() const;
  /// The set on trial becomes the last good one. Nothing happens without a trial.
  void ConfirmTrial();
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
    /// Whether the game has been started on a set on trial.
    bool IsStarted = false;
  };

  /// Checks the signature. Throws `Refusal`.
  PackRecord ReadRecord(const Engine::Path& folder, std::string& digest) const;
  /// Throws `Refusal` unless the folder holds just the files that the record names, each of its size and digest.
  static void RequireFiles(const Engine::Path& folder, const PackRecord& record);
  /// Nothing for a set that is no longer as it was checked.
  std::optional<Set> Open(const Entry& entry) const;
  /// Empties the slot; the folder of what it held goes at the next `Save`.
  void Forget(std::optional<Entry>& slot);
  /// Writes the state, then removes the folders that were let go.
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
