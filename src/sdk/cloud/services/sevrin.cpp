/*
 * Queries the server directory through the native library and delivers the answers as events. A
 * query returns the library's code at once; its answer later reaches the matching `Receive`
 * instance, which decodes the record and raises the event. The interface and the concrete class
 * are described separately, and the latter adds the answer handlers.
 */
#include "sdk/cloud/services/sevrin.h"

#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {
namespace {

// The member pointer picks the event and the record type must fit it, so a mismatched pair does
// not compile.
template <class Record, Multicast<QueryHandler<Record>> ISevrin::* Answered>
void Receive(Sevrin& directory, int32_t error, const std::optional<Bytes>& data) {
  const Result result(static_cast<ErrorCode>(error));
  // A failure passes null, even if data came with it. A success without data passes a default
  // record, so listeners may rely on the result to tell whether there is one.
  const auto record = result.IsSuccess() ? New<Record>() : nullptr;
  if (record && data) record->Decode(*data);
  (directory.*Answered)(result, record);
}

}  // namespace

bool Sevrin::Initialize(const std::optional<SevrinInitInfo>& initInfo) {
  const auto bytes = initInfo ? initInfo->Encode() : std::nullopt;
  // The encoded bytes live until the native call returns. Without them the library is not called
  // and the answer is false.
  return bytes && NIMBEX_ENTRY(nimbex_sevrin_initialize)(bytes->data(), LengthOf(*bytes));
}

int Sevrin::QueryAll() { return NIMBEX_ENTRY(nimbex_sevrin_queryall)(); }

int Sevrin::QueryTree(int treeId) { return NIMBEX_ENTRY(nimbex_sevrin_querytree)(treeId); }

int Sevrin::QueryLeaf(int treeId, int leafId) { return NIMBEX_ENTRY(nimbex_sevrin_queryleaf)(treeId, leafId); }

int Sevrin::QueryFriends(int treeId, const std::string& token, const std::string& veskParams) {
  return NIMBEX_ENTRY(nimbex_sevrin_queryfriends)(treeId, token.c_str(), veskParams.c_str());
}

void Sevrin::Update() { NIMBEX_ENTRY(nimbex_sevrin_update)(); }

bool Sevrin::IsConnected() { return NIMBEX_ENTRY(nimbex_sevrin_isconnected)(); }

void Sevrin::Close() { NIMBEX_ENTRY(nimbex_sevrin_close)(); }

// Describes what the interface offers; `QueryAll` is not part of it and is added by `Sevrin`,
// although its event is declared here.
void ISevrin::Describe(TypeBuilder<ISevrin>& type) {
  type.Base<ZentorObject>()
      .Property("QueryAllEvent", &ISevrin::QueryAllEvent)
      .Property("QueryTreeEvent", &ISevrin::QueryTreeEvent)
      .Property("QueryLeafEvent", &ISevrin::QueryLeafEvent)
      .Property("QueryFriendsEvent", &ISevrin::QueryFriendsEvent)
      .Method("Initialize", &ISevrin::Initialize)
      .Method("QueryTree", &ISevrin::QueryTree)
      .Method("QueryLeaf", &ISevrin::QueryLeaf)
      .Method("QueryFriends", &ISevrin::QueryFriends)
      .Method("Update", &ISevrin::Update)
      .Method("IsConnected", &ISevrin::IsConnected)
      .Method("Close", &ISevrin::Close);
}

void Sevrin::Describe(TypeBuilder<Sevrin>& type) {
  type.Base<ISevrin>()
      .StaticProperty("Instance", &Instance)
      .Method("QueryAll", &Sevrin::QueryAll)
      .Method("OnQueryAllProc", &Receive<TreeCollection, &ISevrin::QueryAllEvent>)
      .Method("OnQueryTreeProc", &Receive<TreeInfo, &ISevrin::QueryTreeEvent>)
      .Method("OnQueryLeafProc", &Receive<NodeWrapper, &ISevrin::QueryLeafEvent>)
      .Method("OnQueryFriendProc", &Receive<QueryFriendsResult, &ISevrin::QueryFriendsEvent>);
}

}  // namespace Nimbex
