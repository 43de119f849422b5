#pragma once
// The Internet client library, loaded when the first transfer needs it instead of
// when the program starts: with its own dependencies (TLS, Kerberos, LDAP, ...) it
// is some thirty shared libraries, whose loading and relocation were a sixth of
// the desktop program's start before its first window. Its headers still give the
// types and codes; every call goes through the functions resolved here.
#include <memory>
#include <string>

#include <curl/curl.h>

namespace rt {

class CurlLibrary {
public:
    // The process's library, loaded and initialised at the first call (from any
    // thread) and kept to the end; nullptr when it cannot be, with the reason in
    // `failure()`.
    static const CurlLibrary* shared();
    static std::string failure();
    // Whether the process has loaded it yet.
    static bool loaded();

    // Loads `file` and resolves the functions used; nullptr with the reason in
    // `failure` when the file is missing or lacks one of them.
    static std::unique_ptr<CurlLibrary> open(const char* file, std::string& failure);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    CURLcode (*globalInit)(long flags) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    char* (*easyEscape)(CURL*, const char*, int) = nullptr;
    void (*freeMemory)(void*) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;

private:
    explicit CurlLibrary(void* handle) : m_handle(handle) {}
    bool resolveAll(std::string& failure);

    void* m_handle;
};

} // namespace rt
