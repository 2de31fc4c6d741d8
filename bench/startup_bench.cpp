// Start-up and click benchmark: runs the product's start-up code and a minimal Qt dialog side by
// side, alternately, and prints the medians and the ratios of
//   - the time from process start to the first frame of the first window drawn,
//   - the peak resident memory at that moment,
// and the product's time from a Return on the opening window to the next window drawn.
//
// usage: namewise-startup-bench PRODUCT_PROBE MINIMAL_PROBE [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double startMs = 0;  // spawn to first frame, as the parent sees it
    double peakMb = 0;
    double nextMs = -1;  // Return to the next window's frame
};

Sample runOnce(const char* exe, bool click)
{
    int raw[2];
    if (pipe(raw) != 0)
        std::exit(1);
    // Kept clear of descriptor 3, which the child reports on; closed on exec but for that one.
    int fds[2] = {fcntl(raw[0], F_DUPFD_CLOEXEC, 10), fcntl(raw[1], F_DUPFD_CLOEXEC, 10)};
    close(raw[0]);
    close(raw[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "NAMEWISE_BENCH_CLICK=", 21) != 0)
            env.emplace_back(*e);
    if (click)
        env.emplace_back("NAMEWISE_BENCH_CLICK=1");
    std::vector<char*> envp;
    for (auto& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(exe), nullptr};

    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, &actions, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", exe);
        std::exit(1);
    }
    close(fds[1]);
    Sample s;
    std::string buf;
    char chunk[256];
    bool painted = false;
    for (;;) {
        const ssize_t n = read(fds[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        buf.append(chunk, static_cast<size_t>(n));
        if (!painted && buf.find("painted ") != std::string::npos) {
            painted = true;
            s.startMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
        }
    }
    close(fds[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    posix_spawn_file_actions_destroy(&actions);
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its first frame\n", exe);
        std::exit(1);
    }
    s.peakMb = static_cast<double>(use.ru_maxrss) / 1024.0;
    if (const auto at = buf.find("next "); at != std::string::npos)
        s.nextMs = std::atof(buf.c_str() + at + 5) / 1000.0;
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PRODUCT_PROBE MINIMAL_PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    std::vector<double> pStart, pMem, mStart, mMem, next;
    runOnce(argv[1], false);  // warm the file cache for both
    runOnce(argv[2], false);
    for (int i = 0; i < runs; ++i) {
        const Sample p = runOnce(argv[1], false);
        const Sample m = runOnce(argv[2], false);
        const Sample c = runOnce(argv[1], true);
        pStart.push_back(p.startMs);
        pMem.push_back(p.peakMb);
        mStart.push_back(m.startMs);
        mMem.push_back(m.peakMb);
        next.push_back(c.nextMs);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("runs %d, platform %s\n", runs, platform ? platform : "default");
    std::printf("start-up to first frame: product %.1f ms, minimal dialog %.1f ms, ratio %.3f "
                "(target 1.10)\n",
                median(pStart), median(mStart), median(pStart) / median(mStart));
    std::printf("peak memory: product %.1f MB, minimal dialog %.1f MB, ratio %.3f (target 1.15)\n",
                median(pMem), median(mMem), median(pMem) / median(mMem));
    std::printf("Return on the opening window to the next window drawn: %.2f ms median, %.2f ms "
                "worst (target 16)\n",
                median(next), *std::max_element(next.begin(), next.end()));
    return 0;
}
