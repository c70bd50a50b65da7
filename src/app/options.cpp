/*
 * Turns the command line into Options or an exit code, for both the game and its off-screen
 * driver. CLI11 writes into the fields of one local Options and applies the checks while it
 * parses. The folders are derived only after parsing has succeeded, since they depend on the final
 * data folder and profile.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <QRegularExpression>
#include <QUrl>
#include <iostream>

#include "platform/device/device.h"

namespace tavlora {
namespace {

// A check answers with its complaint, or with nothing.
std::string CheckWebAddress(const std::string& text) {
  const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
  const bool web = url.scheme() == "http" || url.scheme() == "https";
  if (url.isValid() && web && !url.host().isEmpty()) return "";
  return "\"" + text + "\" is not an address that starts with http:// or https://";
}

std::string CheckProfileName(const std::string& text) {
  // The whole name must match, so "a/b" and ".." are refused; the name becomes a folder below the
  // data folder.
  const QRegularExpression plain(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]{1,32}"));
  if (plain.match(QString::fromStdString(text)).hasMatch()) return "";
  return "a name is 1 to 32 letters, digits, '-' or '_'";
}

// An empty data folder would turn "server" and "profiles" into paths relative to the working
// directory.
std::string CheckNotEmpty(const std::string& text) { return text.empty() ? "it is empty" : ""; }

void Describe(CLI::App& parser, Options& options) {
  parser
      .add_option("--server", options.server,
                  "The server to play on. Without one: this machine's, started if need be")
      ->type_name("URL")
      ->check(CheckWebAddress);
  parser.add_option("--port", options.port, "The port of this machine's server")
      ->type_name("N")
      ->capture_default_str()
      ->check(CLI::Range(1, 65535));
  parser.add_option("--data", options.data, "The folder for the account, settings and pictures")
      ->type_name("DIR")
      ->default_str(options.data.string())
      ->check(CheckNotEmpty);
  parser
      .add_option("--profile", options.profile,
                  "Another player on this machine, with an own account")
      ->type_name("NAME")
      ->check(CheckProfileName);
  parser.add_option("--store-link", options.store_link, "The page for inviting and rating")
      ->type_name("URL")
      ->capture_default_str()
      ->check(CheckWebAddress);
  parser
      .add_option("--social-picture-host", options.social_picture_host,
                  "Where the social login keeps its pictures")
      ->type_name("HOST")
      ->capture_default_str();
}

}  // namespace

std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv) {
  // The parser refers to these fields, so they must stay in place until parsing is done.
  Options options{.data = Device::DefaultDataFolder()};
  const bool drive = program == Program::kDrive;
  CLI::App parser(drive ? "Tavlora off screen, driven by one command a line."
                        : "Tavlora, a Ludo game for one phone or many.",
                  drive ? "tavlora-drive" : "tavlora");
  Describe(parser, options);
  // The game refuses --seed as an unknown option, which leaves its seed empty.
  if (drive) parser.add_option("--seed", options.seed, "Makes the dice repeatable")->type_name("N");

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << parser.get_name() << ": " << error.what() << '\n';
    // Tells a bad command line from a failure at run time, for which main returns 1.
    return 2;
  }
  while (options.server && options.server->ends_with('/')) options.server->pop_back();
  // Must precede the profile's line. With data "/d" and profile "ann", the server keeps
  // "/d/server" while data becomes "/d/profiles/ann".
  options.server_data = options.data / "server";
  if (!options.profile.empty()) options.data = options.data / "profiles" / options.profile;
  return options;
}

}  // namespace tavlora
