#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/signal.h"
#include "platform/ui/widgets.h"

namespace tavlora {

struct SocialAccount {
  std::string id;
  std::string name;
};

// Stands in for a social network's login: a dialog that asks for a name and no password. The same
// name gives the same account on every phone. It keeps no session.
class TestSignIn : public Component {
 public:
  // None when the player cancels.
  using Answer = std::function<void(const std::optional<SocialAccount>&)>;
  // The game's rule for a name: its longest, and the first complaint against one, if any.
  struct NameRule {
    int longest = 0;
    std::function<std::optional<std::string>(std::string_view)> complaint;
  };

  static inline Signal<bool> CoversGame;

  static void Ask(NameRule rule, Answer answer);
  // Without an answer.
  static void Close();

  TestSignIn(Object object, NameRule rule, Answer answer);

 private:
  void Awake() override;
  void Submit();
  void Finish(const std::optional<SocialAccount>& account);

  static inline Ref<TestSignIn> open_;

  NameRule rule_;
  Answer answer_;
  ui::InputField InputName = Find("InputSignInName");
  ui::Text Hint = Find("SignInHint");
};

}  // namespace tavlora
