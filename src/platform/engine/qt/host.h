#pragma once

#include <QObject>

namespace tavlora {

// What the scene files call `Host`: their way to tell the engine what the player did.
class Host : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE void pointer(double x, double y, bool down);
  Q_INVOKABLE void back();
  // Whether a dialog keeps a press at this point of the surface from what is drawn there.
  Q_INVOKABLE bool dialogTakes(double x, double y);
  Q_INVOKABLE void buttonTapped();
};

}  // namespace tavlora
