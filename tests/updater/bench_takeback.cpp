// The take-back of an interrupted patch at a start of the updater, by the
// number of its steps: a journal of N steps (files the patch made, every
// fourth of them over a file it moved aside first) over a tree of as many
// files, taken back by the recovery of a start. The time should grow with N,
// not with its square. Measures only; nothing is checked.
//
//   bench_takeback [--benchmark_filter=...] [--benchmark_min_time=...]

#include "patchwork.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeBenchFile(const std::string &path, const std::string &data)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, data.data(), data.size()) != ssize_t(data.size())) {
        std::perror(path.c_str());
        std::exit(1);
    }
    ::close(fd);
}

std::string benchField(const std::string &text)
{
    return std::to_string(text.size()) + ':' + text;
}

// The installation with the work folder of a patch of count steps.
std::string makeInterruptedPatch(int count)
{
    char folder[] = "/tmp/bench-takeback-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const std::string home = std::string(folder) + '/';
    const std::string work = home + ".skerrow-patch-bench/";
    ::mkdir((home + "many").c_str(), 0755);
    ::mkdir(work.c_str(), 0700);
    std::string journal = "skerrow journal 1\n";
    for (int i = 0; i < count; ++i) {
        const std::string path = home + "many/f" + std::to_string(i);
        writeBenchFile(path, "new");
        if (i % 4 == 0) {
            const std::string saved = work + "old-" + std::to_string(i);
            writeBenchFile(saved, "old");
            journal += "aside " + benchField(path) + ' ' + benchField(saved) + '\n';
        }
        struct stat info;
        ::lstat(path.c_str(), &info);
        journal += "made " + benchField(path) + ' ' + std::to_string(info.st_ino) + '\n';
    }
    writeBenchFile(work + "journal", journal);
    return home;
}

int removeBenchEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path);
}

void takeBackSteps(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const std::string home = makeInterruptedPatch(count);
        state.ResumeTiming();
        PatchWork::recoverInterrupted(home);
        state.PauseTiming();
        ::nftw(home.c_str(), removeBenchEntry, 16, FTW_DEPTH | FTW_PHYS);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(takeBackSteps)
        ->Arg(1000)
        ->Arg(5000)
        ->Arg(20000)
        ->Unit(benchmark::kMillisecond)
        ->Complexity();

BENCHMARK_MAIN();
