/*
 * Loads the player's picture into the header and then copies it to the card.
 */
#include "frontend/profile/cached_own_picture.h"

#include "core/application_manager.h"

namespace tavlora {

void CachedOwnPicture::Show(const std::string& address) {
  // The same address loads again only if the last load ended with the fallback still showing.
  if (address == address_ && (load_.IsRunning() || picture() != fallback_)) return;
  address_ = address;
  load_.Stop();
  load_ = Run(Load(address_));
}

void CachedOwnPicture::ShowOnCard(ui::Image card_image) {
  card_image_ = std::move(card_image);
  if (picture() != fallback_) card_image_.SetPicture(picture());
}

Routine CachedOwnPicture::Load(std::string address) {
  co_await ApplicationManager::GetImageFromURL(std::move(address), header_image_);
  card_image_.SetPicture(header_image_.picture());
}

}  // namespace tavlora
