#pragma once
// Maps the FTP library's result codes onto the client library error numbers that the
// result texts show and that decide whether a connection is tried again.
#include <curl/curl.h>

namespace rt {

int internetErrorNumber(CURLcode code);

} // namespace rt
