#include "FileTimings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>
#include <vector>

#include "LargeDocuments.h"

namespace rt::bench {
namespace {

using Clock = std::chrono::steady_clock;
// Each timed loop runs at least this long, so that the clock's grain does not count.
constexpr double kLoopSeconds = 0.02;

// Median seconds of one call: `rounds` loops of as many calls as fill kLoopSeconds.
double medianCallSeconds(const std::function<bool()>& call, int rounds, bool& ok)
{
    const auto first = Clock::now();
    ok = call() && ok;
    const double once = std::chrono::duration<double>(Clock::now() - first).count();
    const int calls = std::max(1, static_cast<int>(kLoopSeconds / std::max(once, 1e-7)));
    std::vector<double> perCall;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            ok = call() && ok;
        perCall.push_back(std::chrono::duration<double>(Clock::now() - start).count() / calls);
    }
    std::nth_element(perCall.begin(), perCall.begin() + rounds / 2, perCall.end());
    return perCall[static_cast<std::size_t>(rounds / 2)];
}

std::vector<char> bytesOf(const std::string& path)
{
    std::vector<char> bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char block[65536];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
            bytes.insert(bytes.end(), block, block + got);
        std::fclose(file);
    }
    return bytes;
}

// The plain counterparts: the same bytes in one read, or in one durable write
// (a save must reach the disk before it replaces the old file, so the plain
// write synchronises too).
bool plainRead(const std::string& path, std::vector<char>& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool whole = fd >= 0 && ::read(fd, buffer.data(), buffer.size()) == static_cast<ssize_t>(buffer.size());
    return ::close(fd) == 0 && whole;
}

bool plainWrite(const std::string& path, const std::vector<char>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool whole = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())
                       && ::fsync(fd) == 0;
    return ::close(fd) == 0 && whole;
}

bool timeOne(const DocumentKind& kind, const LargeDocument& document, const std::string& folder, int rounds)
{
    const std::string path = folder + "/bench-" + std::to_string(document.records) + kind.extension;
    const std::string plainPath = path + ".plain";
    bool ok = document.save(path);
    std::vector<char> bytes = bytesOf(path);
    const double save = medianCallSeconds([&] { return document.save(path); }, rounds, ok);
    const double write = medianCallSeconds([&] { return plainWrite(plainPath, bytes); }, rounds, ok);
    const double load = medianCallSeconds([&] { return document.load(path); }, rounds, ok);
    std::vector<char> buffer(bytes.size());
    const double read = medianCallSeconds([&] { return plainRead(plainPath, buffer); }, rounds, ok);
    std::printf("file\t%s\t%d\t%zu\t%.9f\t%.9f\t%.9f\t%.9f\n", kind.name, document.records, bytes.size(), load, read,
                save, write);
    std::fflush(stdout);
    std::remove(plainPath.c_str());
    return ok;
}

} // namespace

bool timeFiles(const Platform& platform, const std::string& folder, int rounds)
{
    bool ok = true;
    for (const DocumentKind& kind : documentKinds()) {
        if (!kind.make) {
            std::printf("file\t%s\tnot built yet\n", kind.name);
            continue;
        }
        const LargeDocument largest = kind.make(platform, kind.largest > 0 ? kind.largest : INT_MAX);
        const LargeDocument half = kind.make(platform, largest.records / 2);
        ok = timeOne(kind, half, folder, rounds) && ok;
        ok = timeOne(kind, largest, folder, rounds) && ok;
    }
    return ok;
}

} // namespace rt::bench
