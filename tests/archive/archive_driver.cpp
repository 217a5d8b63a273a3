// One change of the archive made by a process of its own, through the same functions the
// windows call, in the program folder it is started in:
//   qv_archive_driver <folder> start
//   qv_archive_driver <folder> add <count> <tag>      count draws of numbers by tag, each on the
//                                                       evening after the last draw's, the
//                                                       archive read before each as a window
//                                                       reads it ("mancante <file>" for a file
//                                                       of the archive it did not find)
//   qv_archive_driver <folder> edit <draw> <tag>        the draw as the files hold it, then edited
//   qv_archive_driver <folder> showedit <draw> <tag>    the same, with a line of the input read
//                                                       between the show ("mostrata") and the edit
//   qv_archive_driver <folder> date <draw> <day> <month> <year>
//   qv_archive_driver <folder> update <draws file> <date list>
//   qv_archive_driver <folder> nadd <tag> | nedit <number> <tag> | nupdate <national file>
//   qv_archive_driver <folder> read          the counts of draws and dates, read as a window reads
//                                            them ("mancante <file>" for a file it did not find)
// with options last: --kill-at N, the process kills itself at the N-th step of the file
// layer's writes, before it is made; --pause-at N, it waits there 1.5 s, the change half
// done; --read-only-at N, the disk turns read-only there (every write step from the N-th
// on fails as on a disk remounted read-only); --no-locks, the file system refuses every
// lock; --wait M, it waits M ms for another copy's lock (a minute unless told); --again M,
// a change refused for now ("Riprova tra qualche istante") is made again, as a user presses
// again, until it goes through or M ms have passed since the first try; --steps,
// it prints how many steps the change took and which of them are renames
// ("passi 20 rinomine 14 15 16 17"), then the step that makes the change's folder
// ("cartella 4").
// It prints what it was told and exits 0 when the change was made, 2 when refused.
#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "archive/archive_changes.h"
#include "archive/driver_draws.h"
#include "archive/file_set.h"
#include "archive/national.h"
#include "shared/text.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

constexpr const char* kUsage =
    "uso: qv_archive_driver <cartella> start | add <quante> <segno> | edit <estrazione> <segno> |\n"
    "       showedit <estrazione> <segno> | date <estrazione> <giorno> <mese> <anno> |\n"
    "       update <arcena> <datelista> | nadd <segno> | nedit <numero> <segno> | nupdate <ruota> | read\n"
    "     [--kill-at N] [--pause-at N] [--read-only-at N] [--wait MS] [--again MS] [--no-locks] [--steps]\n";

// The archive read as the main window reads it, each file of it that is not there told.
qv::StoredPair readAsAWindow() {
  const qv::StoredPair files = qv::readPair();
  const qv::StoredNational national = qv::readNationalPair();
  const std::pair<const char*, bool> found[] = {{qv::kArchiveName, files.archive.has_value()},
                                                {qv::kArchiveBackupName, files.backupArchive.has_value()},
                                                {qv::kDateListName, files.dateList.has_value()},
                                                {qv::kDateListBackupName, files.backupDateList.has_value()},
                                                {qv::kNationalFileName, national.file.has_value()},
                                                {qv::kNationalGeneration, national.generation.has_value()}};
  for (const auto& [name, there] : found)
    if (!there) std::cout << "mancante " << name << "\n" << std::flush;
  return files;
}

// The evening after the last draw's as the files hold it now, with its own weekday.
qv::DateRow nextEvening() {
  const qv::StoredPair files = readAsAWindow();
  const int next = qv::wholeRecords(files.archive.value_or("")) + 1;
  if (next <= qv::kLastCalendarDraw) return qv::calendarRow(next);
  std::string walk;
  const qv::DrawDate last = qv::drawDate(next - 1, qv::parseDateList(files.dateList.value_or("")).rows, walk);
  namespace ch = std::chrono;
  const ch::year_month_day day{ch::sys_days{ch::year{last.year} / last.month / last.day} + ch::days{1}};
  const int d = static_cast<int>(static_cast<unsigned>(day.day())), m = static_cast<int>(static_cast<unsigned>(day.month()));
  const int y = static_cast<int>(day.year());
  return {0, qv::weekdayOf(d, m, y), d, m, y};
}

int run(const std::vector<std::string>& args) {
  const std::string& command = args.at(0);
  const auto number = [&](size_t i) { return std::stoi(args.at(i)); };
  const auto download = [&](size_t i) { return qv::readFile(QString::fromStdString(args.at(i)), 4 << 20); };
  std::optional<std::string> refusal;
  if (command == "start") {
    qv::startArchive([](const std::string& q, bool) { std::cout << "? " << q << "\n"; return true; },
                     [](const std::string& t, qv::BoxIcon) { std::cout << t << "\n"; });
  } else if (command == "add") {
    for (int i = 0; i < number(1) && !refusal; ++i) {
      // The evening after the last draw's, as a user types it; when another copy took that
      // evening meanwhile, the next one.
      for (int tries = 0; tries < 100; ++tries) {
        refusal = qv::addDraw(qvtest::driverRecord(number(2), i), nextEvening());
        if (!refusal || !refusal->starts_with("Attenzione: c'è già")) break;
      }
      if (!refusal) std::cout << "aggiunta " << number(2) << " " << i << "\n" << std::flush;
    }
  } else if (command == "edit" || command == "showedit") {
    const int d = number(1);
    const qv::DrawRecord shown = qv::parseArchiveFile(*qv::readPair().archive).draws.at(d - 1);
    if (command == "showedit") {
      std::cout << "mostrata\n" << std::flush;
      std::string line;
      std::getline(std::cin, line);
    }
    refusal = qv::editDraw(d, shown, qvtest::driverRecord(number(2), 0));
  } else if (command == "date") {
    const int d = number(1);
    const std::optional<qv::DateRow> shown = qv::readDateLine(qv::splitLines(*qv::readPair().dateList).at(d - 1));
    refusal = qv::editDate(d, shown, {0, qv::weekdayOf(number(2), number(3), number(4)), number(2), number(3), number(4)});
  } else if (command == "update") {
    const qv::DownloadCheck check = qv::installUpdate(download(1),
                                                      download(2));
    if (check.outcome != qv::DownloadCheck::Newer) refusal = check.problem.empty() ? "non necessario" : check.problem;
  } else if (command == "nadd" || command == "nedit") {
    const auto tag = static_cast<std::uint8_t>(number(command == "nadd" ? 1 : 2));
    const qv::NationalDraw draw{tag, 81, 82, 83, 84};
    const auto shown = [&] { return qv::parseNationalFile(*qv::readNationalPair().file).draws.at(number(1) - 1); };
    const qv::NationalChange change =
        command == "nadd" ? qv::addNationalDraw(draw) : qv::editNationalDraw(number(1), shown(), draw);
    if (!change.refusal.empty()) refusal = change.refusal;
  } else if (command == "nupdate") {
    const qv::NationalChange change = qv::installNationalUpdate(download(1));
    if (!change.refusal.empty()) refusal = change.refusal;
  } else if (command == "read") {
    const qv::StoredPair files = readAsAWindow();
    std::cout << "estrazioni " << (files.archive ? qv::parseArchiveFile(*files.archive).draws.size() : 0) << " date "
              << (files.dateList ? qv::dateLineCount(*files.dateList) : 0) << "\n";
  } else {
    std::cerr << "comando sconosciuto: " << command << "\n" << kUsage;
    return 64;
  }
  if (const std::string notice = qv::takeArchiveNotice(); !notice.empty()) std::cout << notice << "\n";
  if (refusal) std::cout << "rifiutato: " << *refusal << "\n";
  return refusal ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::cerr << kUsage;
    return 64;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  int steps = 0, killAt = 0, pauseAt = 0, readOnlyAt = 0, again = 0;
  bool count = false, noLocks = false;
  // A copy waits long for another's change: a disk that other processes keep busy can
  // make one last seconds.
  int wait = 60000;
  for (;;) {
    if (args.size() >= 2 && args[args.size() - 2].starts_with("--")) {
      const std::string option = args[args.size() - 2];
      (option == "--kill-at"        ? killAt
       : option == "--pause-at"     ? pauseAt
       : option == "--read-only-at" ? readOnlyAt
       : option == "--again"        ? again
                                    : wait) = std::stoi(args.back());
      args.resize(args.size() - 2);
    } else if (!args.empty() && (args.back() == "--steps" || args.back() == "--no-locks")) {
      (args.back() == "--steps" ? count : noLocks) = true;
      args.pop_back();
    } else {
      break;
    }
  }
  qv::setLockWait(wait);
  std::string renames;
  int changeFolder = 0;
  qv::setWriteFault([&](qv::WriteStep step, const QString& name) {
    if (step == qv::WriteStep::Lock && noLocks) return ENOLCK;
    if (++steps == killAt) std::raise(SIGKILL);
    if (step == qv::WriteStep::Rename) renames += " " + std::to_string(steps);
    if (step == qv::WriteStep::Create && name == qv::kChangeFolder && !changeFolder) changeFolder = steps;
    if (steps == pauseAt) {
      std::cout << "in pausa\n" << std::flush;
      QThread::msleep(1500);
    }
    return readOnlyAt && steps >= readOnlyAt && step != qv::WriteStep::Lock ? EROFS : 0;
  });
  QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
  int status = 0;
  const auto firstTry = std::chrono::steady_clock::now();
  const auto tryAgain = [&](const std::string& refusal) {
    return refusal.find("Riprova tra qualche istante") != std::string::npos &&
           std::chrono::steady_clock::now() - firstTry < std::chrono::milliseconds(again);
  };
  try {
    for (;;) {
      try {
        status = run(args);
        break;
      } catch (const qv::Refusal& e) {
        std::cout << "rifiutato: " << e.what() << "\n" << std::flush;
        status = 2;
        if (!tryAgain(e.what())) break;
        QThread::msleep(100);
      }
    }
  } catch (const qv::Error& e) {
    std::cout << "errore: " << e.what() << "\n";
    status = 3;
  } catch (const std::logic_error&) {
    // A command without its numbers, or with words for them.
    std::cerr << kUsage;
    status = 64;
  }
  if (count) std::cout << "passi " << steps << " rinomine" << renames << "\ncartella " << changeFolder << "\n";
  return status;
}
