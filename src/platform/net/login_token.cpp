/*
 * Keeps the tokens of several servers in one JSON file, keyed by server, and this server's own in
 * memory.
 */
#include "platform/net/login_token.h"

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/json/json.h"

namespace tavlora::net {
namespace {

json::StringMap TokensByServer(const std::filesystem::path& file) {
  // A file that cannot be read or parsed counts as holding no tokens.
  const auto tokens = json::Read<json::StringMap>(ReadFile(file).value_or(""));
  return tokens ? *tokens : json::StringMap();
}

}  // namespace

LoginToken::LoginToken(std::filesystem::path file, std::string server)
    : file_(std::move(file)),
      server_(std::move(server)),
      token_(TokensByServer(file_).Get(server_)) {}

void LoginToken::Set(std::string token) {
  token_ = std::move(token);
  // Read afresh, so that rewriting the file keeps the other servers' entries.
  json::StringMap tokens = TokensByServer(file_);
  tokens.Set(server_, token_);
  if (!ReplaceFile(file_, json::Write(tokens))) Log::Warning("The login lasts for this run only.");
}

}  // namespace tavlora::net
