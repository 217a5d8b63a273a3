// The flush that puts a change of the archive on the disk before it takes effect: one
// flush of the whole file system (syncfs) against a flush of the change's own files and
// of the folders that name them (fsync), with the disk idle and while another process
// keeps writing to the same file system. The change is the size of an add on the full
// archive: the draws file, the date list and the journal. It runs in the current folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<std::pair<std::string, std::string>> kChange = {
    {"flush_bench.d/arcena.sl1", std::string(371'000, 'a')},
    {"flush_bench.d/datelista.txt", std::string(151'000, 'd')},
    {"flush_bench.d/giornale", std::string(300, 'g')}};

// The change's files written; for a flush of their own, each starts its way to the disk as
// soon as it is written, and each is waited for once all are written, as the program does.
void writeChange(bool ownFlush) {
  std::vector<int> written;
  for (const auto& [name, bytes] : kChange) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) < 0) std::abort();
    if (ownFlush) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    written.push_back(fd);
  }
  for (const int fd : written) {
    if (ownFlush) ::fsync(fd);
    ::close(fd);
  }
}

void syncFolder(const char* name) {
  const int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(fd);
  ::close(fd);
}

// Another process writing to the file system without end: a file rewritten in 8 MB pieces
// up to 2 GB, then again from its start.
pid_t startWriter() {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the benchmark
  const std::string piece(8 << 20, 'x');
  const int fd = ::open("flush_bench.load", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  for (off_t at = 0;; at = (at + static_cast<off_t>(piece.size())) % (2LL << 30))
    if (::pwrite(fd, piece.data(), piece.size(), at) < 0) ::_exit(1);
}

void BM_FlushChange(benchmark::State& state, bool wholeFileSystem) {
  ::mkdir("flush_bench.d", 0755);
  const bool loaded = state.range(0) != 0;
  const pid_t writer = loaded ? startWriter() : 0;
  if (loaded) ::sleep(2);  // the other process's writes pile up
  for (auto _ : state) {
    writeChange(!wholeFileSystem);
    if (wholeFileSystem) {
      const int fd = ::open("flush_bench.d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::syncfs(fd);
      ::close(fd);
    } else {
      syncFolder("flush_bench.d");
      syncFolder(".");
    }
  }
  if (loaded) {
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::unlink("flush_bench.load");
  }
  for (const auto& file : kChange) ::unlink(file.first.c_str());
  ::rmdir("flush_bench.d");
  state.SetLabel(loaded ? "another process writing" : "idle");
}

}  // namespace

// Under load a flush waits for what the other process has piled up: a few iterations, over
// seconds, show it.
BENCHMARK_CAPTURE(BM_FlushChange, syncfs, true)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK_CAPTURE(BM_FlushChange, own_files_and_folders, false)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5);
