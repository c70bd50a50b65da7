#pragma once

#include "platform/device/device.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// A desktop has no system share sheet, so this one offers to copy the text and save the picture.
class ShareSheet : public Component {
 public:
  ShareSheet(Object object, Device::SharedContent content);

 private:
  void Awake() override;
  void CopyText();
  void SavePicture();

  Device::SharedContent content_;
  ui::Text Subject = Find("ShareSubject");
  ui::Text Message = Find("ShareText");
  ui::Image SharedPicture = Find("SharePicture");
  ui::Text Outcome = Find("ShareOutcome");
  ui::Button ButtonCopy = Find("ButtonShareCopy");
  ui::Button ButtonSave = Find("ButtonShareSave");
};

}  // namespace tavlora
