#pragma once
// Start-up timing: when the environment asks for it, the first paint of a main
// window is reported on standard output and the program ends at once, so that
// a benchmark can time a start from the process's birth to its first picture.
#include <QObject>

namespace rt::ui {

class FirstPaintReport : public QObject {
public:
    static constexpr char kVariable[] = "RIGTENDER_EXIT_AT_FIRST_PAINT";
    static constexpr char kLine[] = "first paint";

    // Watches the application's paint events when the variable is set; else nothing.
    static void installIfAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_seen = false;
};

} // namespace rt::ui
