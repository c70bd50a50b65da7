/*
 * Declares the request handlers, grouped by the source file that defines them. They share the
 * signature of Handler: each takes the call, returns the reply's record and refuses by throwing,
 * so a new one has to keep that shape to be used through the same pointer type.
 */
#pragma once

#include "server/backend/api/call.h"

namespace tavlora::server::backend::api {

// login.cpp
json::Any CreateUserProfile(Call& call);
json::Any ManageUser(Call& call);
json::Any Logout(Call& call);
json::Any ChangePassword(Call& call);

// profile.cpp
json::Any GetUserData(Call& call);
json::Any UpdateUserData(Call& call);
json::Any CountryUpdate(Call& call);
json::Any GetCountryList(Call& call);
json::Any GetAvatarImages(Call& call);

// settings.cpp
json::Any Notices(Call& call);
json::Any ActiveMaintenance(Call& call);
json::Any AppVersion(Call& call);
json::Any BetList(Call& call);
json::Any VideoBonusGold(Call& call);

// wallet.cpp
json::Any GameBetDeduct(Call& call);
json::Any GameWinner(Call& call);
json::Any GoldWithdrawalRequest(Call& call);
json::Any RedeemReferralCode(Call& call);

// buddies.cpp
json::Any SocialFriendList(Call& call);
json::Any BuddyList(Call& call);
json::Any BuddyPlayerDetails(Call& call);
json::Any GetBuddyDetail(Call& call);
// Depends on the caller's live table, so it fails once the two no longer sit together; AddBuddy
// asks for a social friendship instead.
json::Any AcceptBuddy(Call& call);
json::Any AddBuddy(Call& call);
json::Any RemoveBuddy(Call& call);
json::Any ChallengeFriend(Call& call);

// tables.cpp
json::Any GetRoomName(Call& call);
json::Any TeamUpRoom(Call& call);
json::Any LeaguePlayers(Call& call);

}  // namespace tavlora::server::backend::api
