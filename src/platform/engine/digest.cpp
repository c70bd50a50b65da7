/*
 * Hashes the bytes through Qt into 64 lowercase hexadecimal digits, whatever their length.
 */
#include "platform/engine/digest.h"

#include <QCryptographicHash>

namespace tavlora {

std::string Digest(std::string_view bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace tavlora
