#pragma once

#include <QString>
#include <functional>

// Message boxes in the program's one style: a text, a style made of buttons + icon + default
// button, and a title; the answer is the button pressed.
namespace Msg {

// Style flags, combined with |: one of the buttons, one icon, one default button.
inline constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
inline constexpr int NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int Default1 = 0, Default2 = 256, Default3 = 512;
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

inline constexpr int kButtonsMask = 0x7;
inline constexpr int kIconMask = 0x70;
inline constexpr int kDefaultMask = 0x300;

// What a box showed, as tests read it back.
struct Shown {
    QString text;
    QString title;
    int buttons = OKOnly;
    int icon = NoIcon;
    int defaultButton = Default1;  // Default1, Default2 or Default3
    Answer defaultAnswer() const;  // the answer of the default button
};

// Shows the box (modal) and returns the answer.
Answer Box(const QString& text, int style, const QString& title);

// Tests replace the on-screen box by a responder that sees every box and answers it.
using Responder = std::function<Answer(const Shown&)>;
void setResponder(Responder responder);  // an empty function restores the real boxes

}  // namespace Msg
