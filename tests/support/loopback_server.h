#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A real web server on this machine, for as long as the object lives. It works on threads of its own, so a test that
/// uses it has "Threads" in its name. Link `obel_loopback_server`.
class LoopbackServer {
 public:
  using HeaderMap = std::map<std::string, std::string>;

  struct Request {
    std::string Method;
    /// Path and query as they were sent.
    std::string Target;
    HeaderMap Headers;
    std::string Body;
  };

  struct Reply {
    int Status = 200;
    std::string Body;
    HeaderMap Headers;
    /// Announces twice the body, sends the body, and then keeps the client waiting.
    bool Stalls = false;
    /// Announces twice the body, sends the body, and hangs up.
    bool IsCut = false;
    /// Sends the body one byte a second.
    bool Trickles = false;
    /// When set, this file is streamed in place of the body.
    std::string File;
  };

  struct Options {
    std::string Host = "127.0.0.1";
    /// 0 takes any free one.
    int Port = 0;
    /// Speaks https with a certificate that it has signed itself.
    bool UsesTls = false;
    /// When set, the certificate is left in this folder, which a client can then take for its trusted roots.
    std::string CertificateFolder;
  };

  /// `answer` runs on the server's threads, one call at a time.
  explicit LoopbackServer(std::function<Reply(const Request&)> answer) : LoopbackServer(std::move(answer), Options()) {}
  LoopbackServer(std::function<Reply(const Request&)> answer, const Options& options);
  ~LoopbackServer();

  /// `target` begins with '/'.
  std::string Url(const std::string& target = "/") const;
  /// All that it has answered, in order.
  std::vector<Request> Requests() const;
  /// How many stalled replies the client has given up on.
  int HangUpCount() const;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace Engine
