#pragma once
// Status codes of a link and of the exchange on it, with the texts every error
// report in the program shows.
#include <string>

namespace rt {

enum CommStatus : int {
    kCommOk = 0,
    kCommCannotOpen = 1,
    kCommTransmitError = 2,
    kCommParityError = 3,
    kCommFramingError = 4,
    kCommOverrunError = 5,
    kCommReceiveError = 6,
    kCommTimeout = 7,
    kCommRejected = 8,
    kCommProtocolError = 9,
};

// The text of a status code; a value outside 0 to 9 never reaches the user as
// a number of its own.
std::string CommStatusText(int status);

} // namespace rt
