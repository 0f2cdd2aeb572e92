#pragma once

#include <mutex>
#include <optional>

#include "pack/update_site.h"
#include "sdk/cloud/update/sets/resource_sets.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace Engine {

/// The text of each file, by its name.
using FileSet = std::map<std::string, std::string>;

/// Writes the names as they are, however unsafe. The entry named `link` is marked as a symbolic link.
void WriteZip(const Path& zip, const FileSet& files, const std::string& link = {}, const std::string& password = {});
/// All files below a folder; none when it is missing.
FileSet ReadFiles(const Path& folder);
/// The files with their record as `version`, signed with `secrets`.
FileSet Signed(const std::string& version, FileSet files, const Pack::Secrets& secrets);
/// The files of the set that the client has taken into use, without its record; none without one.
FileSet ResourcesInUse(Nimbex::ResourceSets sets = Nimbex::ResourceSets::OfThisDevice());

/// An update site in a temporary folder, at first with nothing on offer, and the publisher's secrets elsewhere.
/// Link `obel_test_site`.
class TestSite {
 public:
  TestSite();
  /// Signs with the secrets of that file, such as those of the built sample.
  explicit TestSite(const Path& secretsFile);

  const Pack::Secrets& Secrets() const { return _secrets; }
  /// The setting that lets the client check what this site signs.
  std::string PublicKey() const;

  const Path& Folder() const { return _folder.Location(); }
  std::string FileUrl() const { return "file://" + Folder().string(); }
  /// The first call starts a web server on the folder.
  std::string HttpUrl();
  /// The paths that the server has been asked for.
  std::vector<std::string> Requests() const;

  /// Signs the files as `version` and offers them.
  void OfferResources(const std::string& version, const FileSet& files, bool isForced = true,
                      const std::string& link = {});
  /// Offers the files of a pack as they are.
  void OfferPack(const std::string& version, const FileSet& files, bool isForced = true, const std::string& link = {});
  /// Signed with these secrets, or else with the site's own.
  void OfferProgram(const std::string& version, std::string_view package, bool isForced = true, bool isAudit = false,
                    const Pack::Secrets* signer = nullptr);
  /// Changes one member of the manifest's "resources".
  void Misstate(std::string_view key, Json value);
  /// Lets `change` at every reply for a path that ends so, in place of any earlier one.
  void Tamper(std::string ending, std::function<void(LoopbackServer::Reply&)> change);

 private:
  LoopbackServer::Reply Answer(const LoopbackServer::Request& request);

  TemporaryFolder _folder;
  TemporaryFolder _private;
  Pack::Secrets _secrets;
  std::mutex _mutex;
  std::string _tamperedEnding;
  std::function<void(LoopbackServer::Reply&)> _tamper;
  std::optional<LoopbackServer> _server;
};

}  // namespace Engine
