#pragma once
// Which help topic a window stands for. A window or dialog with a topic of its own
// carries the topic's number; F1, the Help menu's "Help Topics" and the dialogs'
// Help buttons show the topic of the focused widget's nearest window that has one.
class QWidget;

namespace rt::ui {

class HelpContext {
public:
    static constexpr int kContents = 100;
    static constexpr int kConfigWindow = 110;
    static constexpr int kTerminal = 130;
    static constexpr int kTransfer = 140;
    static constexpr int kCommSetup = 143;
    static constexpr int kFirmware = 148;
    static constexpr int kGeneralOptions = 1140;

    static void set(QWidget* widget, int context);
    // The context of the widget or of its nearest ancestor that has one; the
    // contents when none has.
    static int of(const QWidget* widget);

    // What a Help button does: asks the application for the help of its window.
    // The dialogs need not know the application for it.
    static void request(QWidget* widget);
    static int requestEventType();
};

} // namespace rt::ui
