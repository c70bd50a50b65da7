#pragma once

// What players do on their way to an online table, by taps alone. A step that does not lead where
// it should throws a PhoneFailure.

#include <string>
#include <vector>

#include "support/world.h"

namespace tavlora::testing {

using Phones = std::vector<Phone*>;

enum class TableKind { OneOnOne, FourPlayers, Private, Team };

// Waits for a condition, and names it when it does not come.
void Await(World& world, const std::string& what, const std::function<bool()>& condition,
           double limit_seconds = 60);
void AwaitSight(World& world, Phone& phone, const std::string& name);
void AwaitScene(World& world, Phone& phone, const std::string& scene);

// From the splash or the login scene to the menu.
void LogInAsGuest(World& world, Phone& phone);
void SignIn(World& world, Phone& phone, const std::string& name);
// New phones, each logged in as a guest and showing the menu.
Phones LogInGuests(World& world, int count);
std::string UserOf(Phone& phone);

// Waits for the message popup, and closes it.
std::string ReadMessage(World& world, Phone& phone);
void OpenTablePopup(World& world, Phone& phone, const std::string& button);

// Each of these goes from the menu to the game scene, for the smallest bet. Who opens a table gets
// its code.
void JoinRandomTable(World& world, Phone& phone, int seats, const std::string& variant);
std::string OpenPrivateTable(World& world, Phone& phone, int seats, const std::string& variant);
void JoinPrivateTable(World& world, Phone& phone, const std::string& code);
std::string OpenTeamTable(World& world, Phone& phone, const std::string& variant);
void JoinTeamTable(World& world, Phone& phone, const std::string& code);

// Seats them all at one table and waits for its first turn. The first two are partners at a team
// table, and so are the other two.
void SitDown(World& world, const Phones& phones, TableKind kind,
             const std::string& variant = "Classic");
// The same without the wait.
void TakeSeats(World& world, const Phones& phones, TableKind kind, const std::string& variant,
               const std::function<void()>& ahead_of_last);

}  // namespace tavlora::testing
