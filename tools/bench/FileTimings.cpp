#include "FileTimings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <climits>
#include <cstdio>
#include <functional>
#include <vector>

#include "LargeDocuments.h"

namespace rt::bench {
namespace {

// Each loop of calls from the cache runs at least this long, so that the clock's grain does not count.
constexpr double kLoopSeconds = 0.01;

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double threadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void dropFromCache(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Seconds of one call on `clock`, in a loop of as many calls as fill kLoopSeconds;
// the least of `rounds` loops, as other work on the machine only ever adds.
double leastCallSeconds(const std::function<bool()>& call, double (*clock)(), int rounds, bool& ok)
{
    const double first = clock();
    ok = call() && ok;
    const int calls = std::max(1, static_cast<int>(kLoopSeconds / std::max(clock() - first, 1e-7)));
    double least = 0;
    for (int round = 0; round < rounds; ++round) {
        const double start = clock();
        for (int i = 0; i < calls; ++i)
            ok = call() && ok;
        const double perCall = (clock() - start) / calls;
        least = round == 0 ? perCall : std::min(least, perCall);
    }
    return least;
}

// The program's call and its plain counterpart side by side, one call each a
// round (a durable write or a read from the disk is long enough to time alone).
struct Pair {
    double program = 0;
    double plain = 0;
    double ratio = 0; // median of the rounds' ratios
};

Pair timePair(const std::function<bool()>& program, const std::function<bool()>& plain,
              const std::function<void()>& prepare, int rounds, bool& ok)
{
    std::vector<double> programs;
    std::vector<double> plains;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        double start = wallSeconds();
        ok = program() && ok;
        programs.push_back(wallSeconds() - start);
        prepare();
        start = wallSeconds();
        ok = plain() && ok;
        plains.push_back(wallSeconds() - start);
        ratios.push_back(programs.back() / plains.back());
    }
    return {median(programs), median(plains), median(ratios)};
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

std::string pathOf(const DocumentKind& kind, const LargeDocument& document, const std::string& folder)
{
    return folder + "/bench-" + std::to_string(document.records) + kind.extension;
}

// The processor time of `full` over that of `half`: loops of each in turn, the
// median of the rounds' ratios, so that both sizes meet the machine alike.
double growth(const std::function<bool()>& half, const std::function<bool()>& full, int rounds, bool& ok)
{
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const double halfSeconds = leastCallSeconds(half, threadSeconds, 1, ok);
        ratios.push_back(leastCallSeconds(full, threadSeconds, 1, ok) / halfSeconds);
    }
    return median(ratios);
}

bool timeGrowth(const DocumentKind& kind, const LargeDocument& half, const LargeDocument& full,
                const std::string& folder, int rounds)
{
    bool ok = true;
    const std::string halfPath = pathOf(kind, half, folder);
    const std::string fullPath = pathOf(kind, full, folder);
    const double load = growth([&] { return half.load(halfPath); }, [&] { return full.load(fullPath); }, rounds, ok);
    const double encode = growth([&] { return half.encode() > 0; }, [&] { return full.encode() > 0; }, rounds, ok);
    std::printf("growth\t%s\t%d\t%d\t%.4f\t%.4f\n", kind.name, half.records, full.records, load, encode);
    std::fflush(stdout);
    return ok;
}

bool timeOne(const DocumentKind& kind, const LargeDocument& document, const std::string& folder, int rounds)
{
    const std::string path = pathOf(kind, document, folder);
    const std::string plainPath = path + ".plain";
    bool ok = document.save(path);
    const std::vector<char> bytes = bytesOf(path);
    std::vector<char> buffer(bytes.size());
    const auto save = [&] { return document.save(path); };
    const auto load = [&] { return document.load(path); };
    const auto write = [&] { return plainWrite(plainPath, bytes); };
    const auto read = [&] { return plainRead(plainPath, buffer); };
    const Pair saving = timePair(save, write, [] {}, rounds, ok);
    const Pair loading = timePair(load, read, [&] { dropFromCache(path), dropFromCache(plainPath); }, rounds, ok);
    const double loadCpu = leastCallSeconds(load, threadSeconds, rounds, ok);
    const double encodeCpu = leastCallSeconds([&] { return document.encode() > 0; }, threadSeconds, rounds, ok);
    const double loadWarm = leastCallSeconds(load, wallSeconds, rounds, ok);
    const double readWarm = leastCallSeconds(read, wallSeconds, rounds, ok);
    std::printf("file\t%s\t%d\t%zu\t%.9f\t%.9f\t%.4f\t%.9f\t%.9f\t%.4f\t%.9f\t%.9f\t%.9f\t%.9f\n", kind.name,
                document.records, bytes.size(), loading.program, loading.plain, loading.ratio, saving.program,
                saving.plain, saving.ratio, loadCpu, encodeCpu, loadWarm, readWarm);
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
        ok = timeGrowth(kind, half, largest, folder, rounds) && ok;
    }
    return ok;
}

} // namespace rt::bench
