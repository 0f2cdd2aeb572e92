#pragma once

#include "engine/core/json.h"
#include "sdk/cloud/update/manager/ferrow_interfaces.h"

namespace Nimbex {

enum Filelist_Check_Type : int32_t {
  Filelist_Check_Type_Normal = 1,
  Filelist_Check_Type_Part,
  Filelist_Check_Type_Full,
  Filelist_Check_Type_Scatter,
};

enum First_Extract_type : int32_t {
  m_type_extract_all = 1,
  m_type_extract_part_resource,
  m_type_extract_fixToAll,
};

/// Writes the JSON texts that tell the native version manager what to do; their keys and order are a wire format.
/// A run whose settings are incomplete has no text.
class FerrowConfiguration {
 public:
  using Text = std::optional<std::string>;

  /// The record and the provider must outlive this object.
  FerrowConfiguration(const UpdateInitInfo& info, FerrowDateInterface& provider, bool needFirstExtract,
                      std::string funcInfoJson);

  Text ProgramUpdate() const;
  Text SourceUpdate() const;
  Text WrenqSourceUpdate() const;
  Text SubpatchQuery() const;
  Text FilelistCheck(Filelist_Check_Type type) const;
  Text FirstExtract(First_Extract_type type) const;

 private:
  using Members = Engine::Json::Object;

  Members Header(int updateType) const;

  Members Identity(bool withSourceVersion) const;
  Members ServerQueries() const;
  Members CdnVersion() const;
  Members VersionUrlList() const;

  Members Predownload() const;
  /// The "first_extract" section with `options` before its file list, or no section when none is needed.
  Members FirstExtractSection(const Members& options = {}) const;
  Members SourceFolders() const;
  Members WrenqFolders() const;
  Members FileSystemVariant() const;
  Members DownloadLimits() const;
  Members SubpatchList() const;
  std::string FirstSourceAddress() const;

  const UpdateInitInfo& _info;
  FerrowDateInterface& _provider;
  /// The same provider, or null.
  WrenqFerrowDateInterface* _wrenqProvider;
  bool _needFirstExtract;
  std::string _funcInfoJson;
};

}  // namespace Nimbex
