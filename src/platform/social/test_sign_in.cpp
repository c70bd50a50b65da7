/*
 * Shows a dialog that turns a typed name into an account. Ask opens it, and Submit either shows
 * the rule's complaint and leaves the dialog open or goes on to Finish, which closes it and passes
 * the account on. Dismissing it goes to Finish with no account.
 */
#include "platform/social/test_sign_in.h"

#include <QString>

#include "platform/engine/digest.h"
#include "platform/engine/scenes.h"

namespace tavlora {
namespace {

constexpr std::size_t kIdLength = 16;

}  // namespace

void TestSignIn::Ask(NameRule rule, Answer answer) {
  // A dialog still open is closed here, and its own answer is not called.
  Close();
  open_ = &Scenes::Sheets()
               .Instantiate("TestSignIn")
               .Add<TestSignIn>(std::move(rule), std::move(answer));
  CoversGame.Emit(true);
}

void TestSignIn::Close() {
  if (!open_) return;
  open_->object().Destroy();
  CoversGame.Emit(false);
}

TestSignIn::TestSignIn(Object object, NameRule rule, Answer answer)
    : Component(std::move(object)), rule_(std::move(rule)), answer_(std::move(answer)) {}

void TestSignIn::Awake() {
  // So that the name stops where the account's would, as it is typed.
  InputName.Set("maximumLength", rule_.longest);
  InputName.OnSubmit(*this, [this] { Submit(); });
  ui::Button(Find("ButtonSignIn")).OnClick(*this, [this] { Submit(); });
  object().On("dismissed", *this, [this] { Finish(std::nullopt); });
}

void TestSignIn::Submit() {
  // Trims the ends and turns each run of inner white space into one space, before the rule judges
  // the name.
  const QString name = QString::fromStdString(InputName.text()).simplified();
  if (const auto complaint = rule_.complaint(name.toStdString())) {
    Hint.Set(*complaint);
    return Hint.Show();
  }
  // Case is folded for the id only: "Ann Lee" and "ann  lee" share an id, while each account keeps
  // the name's own capitals.
  const std::string id = Digest(name.toCaseFolded().toStdString()).substr(0, kIdLength);
  Finish(SocialAccount{id, name.toStdString()});
}

void TestSignIn::Finish(const std::optional<SocialAccount>& account) {
  Close();
  answer_(account);
}

}  // namespace tavlora
