/*
 * Answers plain HTTP requests. A path under /api/ goes to a handler from a table, and any other
 * path is a GET for a ping, an HTML page or a picture. An API call is matched by name and then by
 * method, before its form is read and its handler run inside one Guarded call, so a malformed form
 * and a refusing handler end in the same kind of reply.
 */
#include <map>

#include "core/constants/backend_paths.h"
#include "platform/json/json.h"
#include "server/backend/api/handlers.h"
#include "server/backend/api/pages.h"
#include "server/backend/api/routes.h"
#include "server/backend/api/web_form.h"
#include "server/backend/guarded.h"
#include "server/backend/store/files.h"

namespace tavlora::server::backend {
namespace {

using Paths = constants::BackendPaths;

constexpr std::string_view kApi = "/api/";

struct Route {
  std::string_view method;
  Handler handler;
};

// Keys are the part of the path after the /api/ prefix, and each name answers to a single method.
const std::map<std::string_view, Route> kRoutes = {
    {Paths::MANAGE_USER_USER.name, {"POST", api::ManageUser}},
    {Paths::GAME_BET_DETECT.name, {"POST", api::GameBetDeduct}},
    {Paths::GAME_WINNER.name, {"POST", api::GameWinner}},
    {Paths::Send_BuddyRequest_Checker_Data.name, {"POST", api::GetBuddyDetail}},
    {Paths::Send_BuddyRequest_Accepted_Data.name, {"POST", api::AcceptBuddy}},
    {Paths::SEND_REQUEST_FOR_MAINTENANCE.name, {"GET", api::Notices}},
    {Paths::SEND_REQUEST_FOR_ACTIVE_MAINTENANCE.name, {"GET", api::ActiveMaintenance}},
    {Paths::SEND_REQUEST_FOR_CHECK_VERSION.name, {"GET", api::AppVersion}},
};

HttpReply Failure(int status, const std::string& message) {
  return {.status = status,
          .body = json::Write(json::StringMap{{"success", "false"}, {"message", message}})};
}

// A refusal is an ordinary reply, whose record says that it failed and why.
HttpReply AnswerApi(std::string_view name, const HttpRequest& request, Call& call) {
  const auto route = kRoutes.find(name);
  if (route == kRoutes.end()) return Failure(404, "Not found");
  if (route->second.method != request.method) return Failure(405, "Method not allowed");
  const Result<json::Any> record = Guarded(call.services.database, [&] {
    call.fields = ReadWebForm(request.body);
    return route->second.handler(call);
  });
  // Once a handler has been chosen, a failure keeps status 200 and shows only in the body; 404 and
  // 405 mean that no handler ran. The call's effects are left out here, so they travel only with a
  // success.
  if (!record) return Failure(200, record.error());
  return {.body = record->json, .effects = std::move(call.effects)};
}

HttpReply AnswerGet(std::string_view path, const Pictures& pictures) {
  if (path == "/ping") return {.content_type = "text/plain", .body = "pong"};
  if (const auto page = PageAt(path)) return {.content_type = kPageType, .body = *page};
  const auto file = pictures.FileAt(path);
  // A path that FileAt does not know and a file that cannot be read both end as 404.
  auto picture = file ? ReadFile(*file) : std::nullopt;
  if (!picture) return Failure(404, "Not found");
  return {.content_type = "image/svg+xml", .body = std::move(*picture)};
}

}  // namespace

HttpReply AnswerHttp(const HttpRequest& request, Call call) {
  const std::string_view target = request.target;
  // Without a '?' find gives npos and substr keeps the whole target; "/ping?x=1" becomes "/ping".
  const std::string_view path = target.substr(0, target.find('?'));
  if (path.starts_with(kApi)) return AnswerApi(path.substr(kApi.size()), request, call);
  // Stands after the API branch, because API routes check their own method and several of them
  // take POST.
  if (request.method != "GET") return Failure(405, "Method not allowed");
  return AnswerGet(path, call.services.pictures);
}

}  // namespace tavlora::server::backend
