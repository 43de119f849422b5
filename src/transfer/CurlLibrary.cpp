/*
 * Loads the Internet client library with dlopen at run time and looks up each function the program
 * calls with dlsym. shared runs loadShared once per process through call_once, then publishes the
 * instance through an atomic pointer. The instance is never deleted, so the library stays loaded.
 * The reason for a failure stays in g_sharedFailure. loaded only reads the pointer and never
 * triggers a load.
 */
#include "transfer/CurlLibrary.h"

#include <atomic>
#include <dlfcn.h>
#include <mutex>

namespace rt {

namespace {

// The file of the runtime package that the build's headers belong to.
#ifndef RT_CURL_LIBRARY_FILE
#define RT_CURL_LIBRARY_FILE "libcurl.so.4"
#endif

std::once_flag g_sharedOnce;
std::atomic<const CurlLibrary*> g_shared{nullptr};
// Written only inside the call_once. failure calls shared first, so a reader on another thread
// sees the finished text.
std::string g_sharedFailure;

template <typename Function>
bool resolve(void* handle, const char* symbol, Function*& function, std::string& failure)
{
    function = reinterpret_cast<Function*>(::dlsym(handle, symbol));
    // Only the first missing symbol's name is kept, because failure is set only while it is empty.
    if (function == nullptr && failure.empty())
        failure = std::string("the Internet client library lacks ") + symbol;
    return function != nullptr;
}

void loadShared()
{
    std::unique_ptr<CurlLibrary> library = CurlLibrary::open(RT_CURL_LIBRARY_FILE, g_sharedFailure);
    if (!library)
        return;
    // Once per process, before any handle exists; it is never undone, as the
    // library stays loaded to the end.
    if (library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        g_sharedFailure = "the Internet client library could not be initialised";
        return;
    }
    // The pointer is released, so the destructor's dlclose never runs for the shared library.
    g_shared.store(library.release(), std::memory_order_release);
}

} // namespace

const CurlLibrary* CurlLibrary::shared()
{
    std::call_once(g_sharedOnce, loadShared);
    return g_shared.load(std::memory_order_acquire);
}

std::string CurlLibrary::failure()
{
    shared();
    return g_sharedFailure;
}

bool CurlLibrary::loaded()
{
    return g_shared.load(std::memory_order_acquire) != nullptr;
}

std::unique_ptr<CurlLibrary> CurlLibrary::open(const char* file, std::string& failure)
{
    // RTLD_NOW resolves the library's own dependencies while loading, so a missing one fails here
    // and not at some later call. RTLD_LOCAL keeps its symbols out of the global namespace.
    void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        // dlerror can return null, in which case the file name stands in as the reason.
        failure = std::string("the Internet client library could not be loaded: ") + (reason ? reason : file);
        return nullptr;
    }
    std::unique_ptr<CurlLibrary> library(new CurlLibrary(handle));
    // Cleared so that resolve's empty check records the first missing symbol and not text left
    // over from the caller.
    failure.clear();
    // On failure the unique_ptr deletes the library, and its destructor closes the handle.
    if (!library->resolveAll(failure))
        return nullptr;
    return library;
}

CurlLibrary::~CurlLibrary()
{
    ::dlclose(m_handle);
}

bool CurlLibrary::resolveAll(std::string& failure)
{
    // Each is tried so that the first missing one is named.
    bool all = resolve(m_handle, "curl_global_init", globalInit, failure);
    // resolve is on the left of &&, so short-circuiting never skips a lookup after an earlier one
    // failed.
    all = resolve(m_handle, "curl_easy_init", easyInit, failure) && all;
    all = resolve(m_handle, "curl_easy_cleanup", easyCleanup, failure) && all;
    all = resolve(m_handle, "curl_easy_setopt", easySetopt, failure) && all;
    all = resolve(m_handle, "curl_easy_perform", easyPerform, failure) && all;
    all = resolve(m_handle, "curl_easy_strerror", easyStrerror, failure) && all;
    all = resolve(m_handle, "curl_easy_escape", easyEscape, failure) && all;
    all = resolve(m_handle, "curl_free", freeMemory, failure) && all;
    all = resolve(m_handle, "curl_slist_append", slistAppend, failure) && all;
    all = resolve(m_handle, "curl_slist_free_all", slistFreeAll, failure) && all;
    return all;
}

} // namespace rt
