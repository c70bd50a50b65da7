/*
 * Declares the two ways into the handlers, each taking a Call of its own to fill while answering.
 */
#pragma once

#include <string_view>

#include "platform/json/result.h"
#include "server/backend/api/call.h"

namespace tavlora::server::backend {

HttpReply AnswerHttp(const HttpRequest& request, Call call);
RpcReply AnswerRpc(std::string_view method, std::string_view envelope, Call call);

}  // namespace tavlora::server::backend
