// rt-bench-replay HOST:PORT|PTY LOGFILE [FROM TO]
// The minimal raw client the benchmark measures the program against: it sends
// the commands of a simulator command log (the bytes FROM to TO, default all)
// one at a time over one TCP connection (or the simulator's pseudo-terminal,
// given by its /dev path), framed as the terminal framing of unit address 1
// frames them, and waits for each answer's CR LF before sending the next.
// Prints "requests N answer-bytes B seconds S".
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <termios.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr char kUsage[] = "usage: rt-bench-replay HOST:PORT|PTY LOGFILE [FROM TO]\n";
constexpr char kFramePrefix[] = "*01";
constexpr char kFrameEnd[] = "\r\n";

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
}

// The log writes control bytes as \xHH and a backslash as two.
std::string unescape(const std::string& line)
{
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'x' && i + 3 < line.size()) {
            text += static_cast<char>(hexDigit(line[i + 2]) * 16 + hexDigit(line[i + 3]));
            i += 3;
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            text += line[++i];
        } else {
            text += line[i];
        }
    }
    return text;
}

std::vector<std::string> commandsOf(const std::string& path, std::size_t from, std::size_t to)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    bytes = bytes.substr(std::min(from, bytes.size()), to - std::min(from, to));
    std::vector<std::string> commands;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        commands.push_back(unescape(bytes.substr(start, end - start)));
    return commands;
}

// A pseudo-terminal in raw mode, as a serial link sets its line.
int openTerminal(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    termios settings{};
    if (fd < 0 || ::tcgetattr(fd, &settings) != 0)
        return -1;
    ::cfmakeraw(&settings);
    ::tcsetattr(fd, TCSANOW, &settings);
    ::tcflush(fd, TCIFLUSH);
    return fd;
}

int connectTo(const std::string& hostPort)
{
    if (hostPort.rfind("/dev/", 0) == 0)
        return openTerminal(hostPort);
    const std::size_t colon = hostPort.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(std::atoi(hostPort.c_str() + colon + 1)));
    if (colon == std::string::npos || ::inet_pton(AF_INET, hostPort.substr(0, colon).c_str(), &address.sin_addr) != 1)
        return -1;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return -1;
    return fd;
}

// Reads until the answer's CR LF (one answer a request, so nothing of the
// next can come with it); the number of bytes, or -1.
long readAnswer(int fd)
{
    std::string answer;
    char block[4096];
    while (answer.size() < 2 || answer.compare(answer.size() - 2, 2, kFrameEnd) != 0) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got <= 0)
            return -1;
        answer.append(block, static_cast<std::size_t>(got));
    }
    return static_cast<long>(answer.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::size_t from = argc == 5 ? std::strtoull(argv[3], nullptr, 10) : 0;
    const std::size_t to = argc == 5 ? std::strtoull(argv[4], nullptr, 10) : std::string::npos;
    const std::vector<std::string> commands = commandsOf(argv[2], from, to);
    const int fd = connectTo(argv[1]);
    if (fd < 0) {
        std::fprintf(stderr, "rt-bench-replay: cannot connect to %s\n", argv[1]);
        return 1;
    }
    long answerBytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& command : commands) {
        const std::string frame = kFramePrefix + command + kFrameEnd;
        const long answer = ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size()) ? readAnswer(fd)
                                                                                                           : -1;
        if (answer < 0) {
            std::fprintf(stderr, "rt-bench-replay: no answer to %s\n", command.c_str());
            return 1;
        }
        answerBytes += answer;
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    ::close(fd);
    std::printf("requests %zu answer-bytes %ld seconds %.6f\n", commands.size(), answerBytes, seconds.count());
    return 0;
}
