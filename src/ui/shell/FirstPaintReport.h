#pragma once
// Start-up timing: when the environment asks for it, the first paint of a main
// window is reported on standard output and the program ends at once, so that
// a benchmark can time a start from the process's birth to its first picture.

namespace rt::ui {

class FirstPaintReport {
public:
    static constexpr char kVariable[] = "RIGTENDER_EXIT_AT_FIRST_PAINT";
    static constexpr char kLine[] = "first paint";

    // Watches for the first paint when the variable is set; else nothing.
    static void installIfAsked();
};

} // namespace rt::ui
