#pragma once

// The only header that shows Asio and Beast, for this folder's own sources.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/net/connection.h"

namespace tavlora::server {

using Tcp = boost::asio::ip::tcp;
using Socket = boost::asio::basic_stream_socket<Tcp, boost::asio::io_context::executor_type>;
using HttpMessage = boost::beast::http::request<boost::beast::http::string_body>;

void StartHttpSession(Socket socket, std::shared_ptr<Switchboard> board);

// A phone with a ticket, from `address`, is held to a rate; one on this machine has neither.
void StartPhoneSession(Socket socket, const HttpMessage& upgrade, std::string address,
                       AddressLimits::Ticket ticket, std::shared_ptr<Switchboard> board);

}  // namespace tavlora::server
