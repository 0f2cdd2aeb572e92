/*
 * Sets out the contract between a socket's implementation and the script code that uses it.
 * Requests go in through the pure virtual methods, and events come back through the callback
 * properties, which hand over the connection as their first argument. `Describe` registers both
 * sides under their names for reflection.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "framework/model.h"

namespace ObelModel {

/// A WebSocket connection as script code sees it. The client itself opens none.
class IWebSocket : public Reflected {
 public:
  using Connection = std::shared_ptr<IWebSocket>;
  using OpenCallback = Callback<void(Connection), struct WebSocketOpenTag>;
  using MessageCallback = Callback<void(Connection, std::string message), struct WebSocketMessageTag>;
  using BinaryCallback = Callback<void(Connection, Bytes data), struct WebSocketBinaryTag>;
  using ClosedCallback = Callback<void(Connection, uint16_t code, std::string message), struct WebSocketClosedTag>;
  using ErrorCallback = Callback<void(Connection, std::string reason), struct WebSocketErrorTag>;

  // The tags keep the callback types apart: `MessageCallback` and `ErrorCallback` take the same
  // arguments and differ only in theirs.
  OpenCallback OnOpen;
  MessageCallback OnMessage;
  BinaryCallback OnBinary;
  ClosedCallback OnClosed;
  ErrorCallback OnError;

  virtual void Open() = 0;
  virtual void Send(std::string_view message) = 0;
  virtual void SendBinary(ByteView data) = 0;
  virtual void Close() = 0;

  // The names are plain strings, so renaming a member does not rename what is registered here.
  static void Describe(TypeBuilder<IWebSocket>& type) {
    type.Base<Reflected>()
        .Property("OnOpen", &IWebSocket::OnOpen)
        .Property("OnMessage", &IWebSocket::OnMessage)
        .Property("OnBinary", &IWebSocket::OnBinary)
        .Property("OnClosed", &IWebSocket::OnClosed)
        .Property("OnError", &IWebSocket::OnError)
        .Method("Open", &IWebSocket::Open)
        .Method("Send", &IWebSocket::Send)
        .Method("SendBinary", &IWebSocket::SendBinary)
        .Method("Close", &IWebSocket::Close);
  }
};

}  // namespace ObelModel
