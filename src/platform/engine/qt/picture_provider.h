#pragma once

#include <QQuickImageProvider>
#include <memory>

namespace tavlora {

// Draws a Picture at the size at which it is shown. Its addresses are NAME, or NAME?RRGGBB for an
// icon whose white is to take that colour.
std::unique_ptr<QQuickImageProvider> MakePictureProvider();

}  // namespace tavlora
