/*
 * Holds the terms of service and the privacy policy as text in the program and puts them together
 * on request. PageAt picks a page by its exact path, and Page joins the shared head, the title and
 * the body.
 */
#include "server/backend/api/pages.h"

namespace tavlora::server::backend {
namespace {

// Page adds the title straight after this text, so it has to end where a title element may still
// follow. HTML allows the html, head and body tags to be left out or unclosed.
constexpr char kHead[] = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>
  body { max-width: 36em; margin: 2em auto; padding: 0 1em; background: #fff8ea; color: #26204d;
         font: 1.1em/1.5 Quicksand, sans-serif }
</style>
)";

constexpr char kTerms[] = R"(
<p>Tavlora is a game. Whoever runs this server offers it as it is, and may change or end it.
<h2>Gold</h2>
<p>Gold is play money and has no value. A withdrawal takes gold from your account and records
your request; the game pays no money.
<p>Your bet is taken when a match starts and goes to the winner. If you leave, you lose it. If the
server cannot finish a match, you get it back.
<h2>At the table</h2>
<p>Play fair, choose a name that you would say aloud, and be kind in the chat.
)";

// This text tells players what is stored and shown, so a new stored field or a new view of a
// player's data has to be reflected here.
constexpr char kPrivacy[] = R"(
<h2>What this server keeps</h2>
<p>Your name, picture and country; your gold, matches and buddies; the name of a test sign-in; and,
if you ask for a withdrawal, the e-mail address and payment method that you enter.
<p>Your device's id, your login token and your password are kept only as hashes. Your location and
your chat messages are not kept.
<h2>What other players see</h2>
<p>Your friends, your buddies and the players at your table see your name, picture, country, gold
and statistics. If you are among the four highest earners, the league list shows your name,
picture and country to everybody.
<h2>Who else gets it</h2>
<p>The game passes nothing on and shows no advertising. To have your account deleted, ask whoever
runs this server.
)";

std::string Page(const std::string& title, const char* body) {
  // The title goes in unescaped, so it must hold no markup characters; both callers pass plain
  // literals. Adding the string to a literal first is what makes the sum work, as two character
  // arrays cannot be added.
  return kHead + ("<title>Tavlora: " + title + "</title>\n<h1>" + title + "</h1>") + body;
}

}  // namespace

std::optional<std::string> PageAt(std::string_view path) {
  if (path == "/termsofservices/index") return Page("Terms of service", kTerms);
  if (path == "/privacypolicy/index") return Page("Privacy policy", kPrivacy);
  // A trailing slash or a different case lands here too. AnswerGet then goes on to look for a
  // picture.
  return std::nullopt;
}

}  // namespace tavlora::server::backend
