#pragma once
// The line settings of a serial port in the mode-string form kept in the
// profile ("38400,N,8,1": baud rate, parity letter, data bits, stop bits).
#include <optional>
#include <string>

namespace rt {

// Parity codes as the profile's letters index them: "NOEMS".
enum SerialParity : int { kParityNone = 0, kParityOdd = 1, kParityEven = 2, kParityMark = 3, kParitySpace = 4 };

inline constexpr char kParityLetters[] = "NOEMS";
inline constexpr const char* kDefaultSerialSettings = "38400,N,8,1";

struct SerialSettings {
    int baudRate = 38400;
    int parity = kParityNone;
    int dataBits = 8;
    int stopBits = 1; // 1 or 2; "1.5" counts as 1
};

// Parses a mode string over the defaults: fields left out keep the default
// value. Nothing when a field is present but not valid.
std::optional<SerialSettings> ParseSerialSettings(const std::string& text);

// The mode string of the settings, as the port settings dialog writes it.
std::string FormatSerialSettings(const SerialSettings& settings);

// 0 to 6 for 600, 1200, 2400, 4800, 9600, 19200; every other rate is 6 (38400).
int BaudIndexOf(int baudRate);

// The baud-rate text of a baud index ("600" ... "38400").
const char* BaudTextOf(int baudIndex);

// Read time-out of one byte: 2000 + 1000 / (baud index + 1) milliseconds.
int SerialReadTimeoutMs(int baudIndex);

} // namespace rt
