/*
 * Shows a message box described by a packed style value. Masks split the style into buttons, icon
 * and default button, and that split goes either to a test responder or to a real QMessageBox.
 * buttonsOf pairs each Qt button with its Answer in display order. Both defaultAnswer and Box pick
 * the default from that list by index.
 */
#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Msg {

namespace {
Responder& responder() {
    static Responder r;
    return r;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    Answer answer;
};

QList<ButtonSpec> buttonsOf(int buttons) {
    switch (buttons) {
    case OKCancel: return {{QMessageBox::Ok, OK}, {QMessageBox::Cancel, Cancel}};
    case AbortRetryIgnore:
        return {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
    case YesNoCancel: return {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
    case YesNo: return {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}};
    case RetryCancel: return {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}};
    // An unknown button set falls back to a single OK.
    default: return {{QMessageBox::Ok, OK}};
    }
}

int defaultIndex(int defaultButton) {
    // Default3 picks index 2 and Default2 index 1; any other value picks the first button.
    return defaultButton == Default3 ? 2 : defaultButton == Default2 ? 1 : 0;
}
}  // namespace

Answer Shown::defaultAnswer() const {
    const auto list = buttonsOf(buttons);
    // The index is clamped to the last entry, so Default3 on a two-button YesNo answers as No.
    return list.value(qMin(defaultIndex(defaultButton), int(list.size()) - 1)).answer;
}

void setResponder(Responder r) {
    responder() = std::move(r);
}

Answer Box(const QString& text, int style, const QString& title) {
    Shown shown;
    shown.text = text;
    shown.title = title;
    shown.buttons = style & kButtonsMask;
    shown.icon = style & kIconMask;
    shown.defaultButton = style & kDefaultMask;
    // A set responder answers in place of any window and receives the same decoded fields the real
    // box would use.
    if (responder()) return responder()(shown);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (shown.icon) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const auto specs = buttonsOf(shown.buttons);
    for (const auto& spec : specs) box.addButton(spec.button);
    // This uses the same clamping as defaultAnswer, so the focused button matches what a responder
    // would be told is the default.
    const auto& def = specs.value(qMin(defaultIndex(shown.defaultButton), int(specs.size()) - 1));
    box.setDefaultButton(def.button);
    // The close box and Escape answer as the last button does on a box without Cancel.
    box.setEscapeButton(box.button(specs.last().button));
    box.exec();
    // clickedButton is the button that closed the box, whether by click, Enter or the escape
    // button.
    const auto* clicked = box.clickedButton();
    for (const auto& spec : specs)
        if (box.button(spec.button) == clicked) return spec.answer;
    // If no button matches, the answer is the last button's, the same as the escape button's.
    return specs.last().answer;
}

}  // namespace Msg
