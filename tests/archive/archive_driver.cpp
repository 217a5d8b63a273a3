// One change of the archive made by a process of its own, through the same functions the
// windows call, in the program folder it is started in:
//   qv_archive_driver <folder> start
//   qv_archive_driver <folder> add <count> <tag>      count draws of numbers and weekday by tag
//   qv_archive_driver <folder> edit <draw> <tag>
//   qv_archive_driver <folder> date <draw> <day> <month> <year>
//   qv_archive_driver <folder> update <draws file> <date list>
//   qv_archive_driver <folder> nadd <tag> | nedit <number> <tag> | nupdate <national file>
// with --kill-at N last: the process kills itself at the N-th step of the file layer's
// writes, before it is made; --steps last: it prints how many steps the change took.
// It prints what it was told and exits 0 when the change was made, 2 when refused.
#include <QCoreApplication>
#include <QDir>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "archive/archive_changes.h"
#include "archive/driver_draws.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

int run(const std::vector<std::string>& args) {
  const std::string& command = args.at(0);
  const auto number = [&](size_t i) { return std::stoi(args.at(i)); };
  std::optional<std::string> refusal;
  if (command == "start") {
    qv::startArchive([](const std::string& q, bool) { std::cout << "? " << q << "\n"; return true; },
                     [](const std::string& t, qv::BoxIcon) { std::cout << t << "\n"; });
  } else if (command == "add") {
    for (int i = 0; i < number(1) && !refusal; ++i) {
      // Every draw of one tag on one day, its weekday the tag's: the line tells whose it is.
      refusal = qv::addDraw(qvtest::driverRecord(number(2), i), {0, number(2), 1, 1, 2099});
      if (!refusal) std::cout << "aggiunta " << number(2) << " " << i << "\n" << std::flush;
    }
  } else if (command == "edit") {
    qv::editDraw(number(1), qvtest::driverRecord(number(2), 0));
  } else if (command == "date") {
    refusal = qv::editDate(number(1), {0, 3, number(2), number(3), number(4)});
  } else if (command == "update") {
    const qv::DownloadCheck check = qv::installUpdate(qv::readFile(QString::fromStdString(args.at(1))),
                                                      qv::readFile(QString::fromStdString(args.at(2))));
    if (check.outcome != qv::DownloadCheck::Newer) refusal = check.problem.empty() ? "non necessario" : check.problem;
  } else if (command == "nadd" || command == "nedit") {
    const auto tag = static_cast<std::uint8_t>(number(command == "nadd" ? 1 : 2));
    const qv::NationalDraw draw{tag, 81, 82, 83, 84};
    const qv::NationalChange change = command == "nadd" ? qv::addNationalDraw(draw) : qv::editNationalDraw(number(1), draw);
    if (!change.refusal.empty()) refusal = change.refusal;
  } else if (command == "nupdate") {
    const qv::NationalChange change = qv::installNationalUpdate(qv::readFile(QString::fromStdString(args.at(1))));
    if (!change.refusal.empty()) refusal = change.refusal;
  } else {
    std::cerr << "comando sconosciuto: " << command << "\n";
    return 64;
  }
  if (refusal) std::cout << "rifiutato: " << *refusal << "\n";
  return refusal ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 2, argv + argc);
  int steps = 0, killAt = 0;
  bool count = false;
  if (args.size() >= 2 && args[args.size() - 2] == "--kill-at") {
    killAt = std::stoi(args.back());
    args.resize(args.size() - 2);
  } else if (!args.empty() && args.back() == "--steps") {
    count = true;
    args.pop_back();
  }
  qv::setWriteFault([&](qv::WriteStep, const QString&) {
    if (++steps == killAt) std::raise(SIGKILL);
    return 0;
  });
  QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
  int status = 0;
  try {
    status = run(args);
  } catch (const qv::Error& e) {
    std::cout << "errore: " << e.what() << "\n";
    status = 3;
  }
  if (count) std::cout << "passi " << steps << "\n";
  return status;
}
