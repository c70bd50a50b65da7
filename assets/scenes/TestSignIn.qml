import QtQuick
import widgets

Sheet {
    objectName: "TestSignIn"
    title: "Test sign-in"
    closeName: "ButtonSignInClose"

    Paragraph {
        size: 21
        color: Theme.inkSoft
        text: "This stands in for a social login. There is no password: whoever types the same name gets the same account."
    }
    Field { objectName: "InputSignInName"; placeholder: "Your name"; counted: true }
    Paragraph { objectName: "SignInHint"; visible: false; size: 20; color: Theme.redDark }
    SlabButton { objectName: "ButtonSignIn"; width: parent.width; height: 76; radius: 26; size: 30; text: "Sign in" }
}
