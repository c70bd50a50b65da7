#pragma once

// What a web-RPC and its answer are wrapped in. RPCController has them under the same names.

#include "platform/json/record.h"

namespace tavlora::rpc {

struct RpcRequestModel {
  json::Text Method;
  int ActionCode = 0;
  json::Any Data;
};
BOOST_DESCRIBE_STRUCT(RpcRequestModel, (), (Method, ActionCode, Data))

struct RpcResponseModel {
  bool Status = false;
  json::Text Message;
  json::Text Method;
  int ActionCode = 0;
  json::Any Data;
};
BOOST_DESCRIBE_STRUCT(RpcResponseModel, (), (Status, Message, Method, ActionCode, Data))

}  // namespace tavlora::rpc
