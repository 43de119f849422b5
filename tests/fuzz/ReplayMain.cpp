// Runs a fuzz harness without libFuzzer, so that every build exercises it: each
// file given (a folder stands for the files in it, in name order), its
// truncations (every one within 256 bytes of either end, where headers and
// trailers sit, and 256 spread evenly between), and a fixed number of mutated
// copies of each drawn from a fixed random seed, so that two runs try the same
// inputs. Each input lives in a buffer of exactly its size: a read past its end
// is caught by the address sanitizer. An input that crashes, breaks a check or
// hangs is written to "fuzz-failure-<harness>.bin" in the working folder.
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define RT_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RT_FUZZ_SANITIZED 1
#endif
#endif
#if defined(RT_FUZZ_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr unsigned kHangSeconds = 10;
// Every cut of a seed would make a replay quadratic in the seed's size: a few
// seeds of several kilobytes took minutes under the sanitizers.
constexpr std::size_t kEveryCutNearAnEnd = 256;
constexpr std::size_t kSpreadCuts = 256;
constexpr int kMaxEditsPerMutation = 4;
constexpr std::array<std::uint8_t, 8> kInterestingBytes = {0x00, 0x01, 0x02, 0x03, 0x0A, 0x7F, 0x80, 0xFF};

struct Options {
    unsigned runsPerSeed = 200;
    std::uint32_t seed = 20250612;
    std::vector<std::string> paths;
};

// What the failure handlers save; set before every run.
const Bytes* g_input = nullptr;
char g_label[512] = {};
char g_failurePath[512] = {};
volatile std::sig_atomic_t g_saved = 0;

void writeAll(int fd, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0)
            return;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

// Only async-signal-safe calls: it also runs from signal handlers.
void saveCurrentInput()
{
    if (g_saved || g_input == nullptr)
        return;
    g_saved = 1;
    const int fd = ::open(g_failurePath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        writeAll(fd, g_input->data(), g_input->size());
        ::close(fd);
    }
    writeText(STDERR_FILENO, "\nfailing input: ");
    writeText(STDERR_FILENO, g_label);
    writeText(STDERR_FILENO, "\nsaved as: ");
    writeText(STDERR_FILENO, g_failurePath);
    writeText(STDERR_FILENO, "\n");
}

void onFatalSignal(int signalNumber)
{
    if (signalNumber == SIGALRM)
        writeText(STDERR_FILENO, "\nthe harness did not return within its time limit");
    saveCurrentInput();
    std::signal(signalNumber, SIG_DFL);
    if (signalNumber == SIGALRM)
        ::_exit(1);
    std::raise(signalNumber);
}

void installFailureHandlers()
{
    std::signal(SIGALRM, onFatalSignal);
    std::signal(SIGABRT, onFatalSignal); // failed checks; the sanitizers leave it alone
#if defined(RT_FUZZ_SANITIZED)
    __sanitizer_set_death_callback(saveCurrentInput);
#else
    for (const int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signalNumber, onFatalSignal);
#endif
}

bool readFile(const fs::path& path, Bytes& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::vector<fs::path> inputFiles(const std::vector<std::string>& paths)
{
    std::vector<fs::path> files;
    for (const std::string& path : paths) {
        if (!fs::is_directory(path)) {
            files.emplace_back(path);
            continue;
        }
        std::vector<fs::path> inFolder;
        for (const auto& entry : fs::directory_iterator(path)) {
            if (entry.is_regular_file())
                inFolder.push_back(entry.path());
        }
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

class Runner {
public:
    int runs() const { return m_runs; }

    void run(const Bytes& input, const std::string& label)
    {
        g_input = &input;
        std::snprintf(g_label, sizeof g_label, "%s", label.c_str());
        ::alarm(kHangSeconds);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ::alarm(0);
        g_input = nullptr;
        ++m_runs;
    }

private:
    int m_runs = 0;
};

// One to four edits: a random byte, one flipped bit, or a byte chosen from the
// values that end fields and frames.
Bytes mutated(const Bytes& seed, std::mt19937& random)
{
    Bytes bytes = seed;
    const int edits = 1 + static_cast<int>(random() % kMaxEditsPerMutation);
    for (int i = 0; i < edits; ++i) {
        std::uint8_t& byte = bytes[random() % bytes.size()];
        switch (random() % 3) {
        case 0: byte = static_cast<std::uint8_t>(random()); break;
        case 1: byte ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
        default: byte = kInterestingBytes[random() % kInterestingBytes.size()]; break;
        }
    }
    return bytes;
}

bool isCutTried(std::size_t length, std::size_t size)
{
    if (length < kEveryCutNearAnEnd || size - length <= kEveryCutNearAnEnd)
        return true;
    const std::size_t step = std::max<std::size_t>(1, (size - 2 * kEveryCutNearAnEnd) / kSpreadCuts);
    return (length - kEveryCutNearAnEnd) % step == 0;
}

void runSeed(Runner& runner, const Bytes& seed, const std::string& name, const Options& options, std::mt19937& random)
{
    runner.run(Bytes(seed.begin(), seed.end()), name); // a copy holds no spare capacity past its end
    for (std::size_t length = 0; length < seed.size(); ++length) {
        if (isCutTried(length, seed.size()))
            runner.run(Bytes(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(length)),
                       name + " cut to " + std::to_string(length) + " bytes");
    }
    if (seed.empty())
        return;
    for (unsigned i = 0; i < options.runsPerSeed; ++i)
        runner.run(mutated(seed, random), name + " mutation " + std::to_string(i) + " from random seed "
                                              + std::to_string(options.seed));
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if ((word == "--runs-per-seed" || word == "--seed") && i + 1 < argc) {
            const unsigned long value = std::strtoul(argv[++i], nullptr, 10);
            if (word == "--seed")
                options.seed = static_cast<std::uint32_t>(value);
            else
                options.runsPerSeed = static_cast<unsigned>(value);
        } else if (word.rfind("--", 0) == 0) {
            return false;
        } else {
            options.paths.push_back(word);
        }
    }
    return !options.paths.empty();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--runs-per-seed N] [--seed N] FILE-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    std::string harness = fs::path(argv[0]).filename().string();
    if (harness.rfind("replay_", 0) == 0)
        harness.erase(0, 7);
    std::snprintf(g_failurePath, sizeof g_failurePath, "fuzz-failure-%s.bin", harness.c_str());
    installFailureHandlers();

    const auto started = std::chrono::steady_clock::now();
    const std::vector<fs::path> files = inputFiles(options.paths);
    std::mt19937 random(options.seed);
    Runner runner;
    for (const fs::path& file : files) {
        Bytes seed;
        if (!readFile(file, seed)) {
            std::fprintf(stderr, "%s: cannot read %s\n", harness.c_str(), file.c_str());
            return 1;
        }
        runSeed(runner, seed, file.filename().string(), options, random);
    }
    if (files.empty()) {
        std::fprintf(stderr, "%s: no input files\n", harness.c_str());
        return 1;
    }
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s: %zu files, %d runs, %.2f s\n", harness.c_str(), files.size(), runner.runs(), elapsed);
    return 0;
}
