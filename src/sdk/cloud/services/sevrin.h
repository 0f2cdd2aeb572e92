#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/cloud/core/zentor_object.h"
#include "sdk/cloud/records/directory_records.h"
#include "sdk/cloud/records/result.h"

namespace Nimbex {

/// The record is null unless the result is a success. Of a damaged answer it holds what could be read.
template <class Record>
using QueryHandler = Callback<void(const Result&, std::shared_ptr<Record>)>;
using QueryAllHandler = QueryHandler<TreeCollection>;
using QueryTreeHandler = QueryHandler<TreeInfo>;
using QueryLeafHandler = QueryHandler<NodeWrapper>;
using QueryFriendsHandler = QueryHandler<QueryFriendsResult>;

/// The directory of the game's servers. A query returns the native library's code; its answer comes as an event.
class ISevrin : public ZentorObject {
 public:
  virtual bool Initialize(const std::optional<SevrinInitInfo>& initInfo) = 0;
  virtual int QueryTree(int treeId) = 0;
  virtual int QueryLeaf(int treeId, int leafId) = 0;
  virtual int QueryFriends(int treeId, const std::string& token, const std::string& veskParams) = 0;
  /// For the caller to drive.
  virtual void Update() = 0;
  virtual bool IsConnected() = 0;
  virtual void Close() = 0;

  Multicast<QueryAllHandler> QueryAllEvent;
  Multicast<QueryTreeHandler> QueryTreeEvent;
  Multicast<QueryLeafHandler> QueryLeafEvent;
  Multicast<QueryFriendsHandler> QueryFriendsEvent;

  static void Describe(TypeBuilder<ISevrin>& type);
};

class Sevrin : public ISevrin {
 public:
  static Sevrin& Instance() { return Single<Sevrin>(); }

  int QueryAll();

  bool Initialize(const std::optional<SevrinInitInfo>& initInfo) override;
  int QueryTree(int treeId) override;
  int QueryLeaf(int treeId, int leafId) override;
  int QueryFriends(int treeId, const std::string& token, const std::string& veskParams) override;
  void Update() override;
  bool IsConnected() override;
  void Close() override;

  static void Describe(TypeBuilder<Sevrin>& type);
};

struct SevrinFactory {
  static ISevrin& CreateInstance() { return Sevrin::Instance(); }

  static void Describe(TypeBuilder<SevrinFactory>& type) { type.Static("CreateInstance", &CreateInstance); }
};

}  // namespace Nimbex
