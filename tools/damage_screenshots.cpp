// Pictures of the program started on damaged program folders, as a user meets them:
//   qv_damage_screenshots <output-folder> <archive-folder> [state ...]
// Each state is a copy of the archive (arcena.sl1, datelista.txt, ruotanazionale.dat)
// with one damage. The program starts on it with the real boxes; each box is pictured
// (the whole screen) and answered as a user would: the scripted answer to a question
// ("No" when the script is done: the answer that loses nothing), the one button of a
// message. Then the main window is pictured, and the state's own steps run (an add, an
// edit), their windows and boxes pictured too. boxes.txt in the output folder lists every
// box: its picture, whether it fits the screen, its icon, default and Esc buttons, text.
// With state names, only those states run.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "archive/add_draw_window.h"
#include "archive/date_edit_window.h"
#include "archive/dates.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "shared/look.h"
#include "shared/text.h"
#include "support/test_platform.h"

namespace {

// Set once in main to an absolute path before any picture is taken; picture() builds every file
// name from it, so pictures still land here after each state changes the current folder.
QString outFolder;
// Points at main's stream for boxes.txt and is set before any BoxAnswerer exists; answer() writes
// each box's line through it.
QTextStream* boxLog = nullptr;

// A file that can't be opened reads as an empty string, so a missing archive file and an empty one
// give the same Files field.
std::string readAll(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return bytes.toStdString();
}

// Replaces the whole file; writing "" still creates an empty file, which is how an empty state
// differs from a missing one.
void writeAll(const QString& name, const std::string& bytes) {
  QFile file(name);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Lets the windows paint.
void settle(int ms = 300) {
  // A nested event loop that runs for `ms` milliseconds, so paint events and timers are handled,
  // BoxAnswerer's among them; boxes that open meanwhile are answered inside this wait.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The whole screen, as the user sees it, into `<name>.png`.
void picture(const QString& name) {
  // grabWindow(0) grabs the whole primary screen, not one window, so the picture shows a box
  // together with whatever lies behind it.
  QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(outFolder).filePath(name + ".png"));
}

// Pictures and answers every box the program opens, while it lives.
class BoxAnswerer : public QObject {
 public:
  // Polls every 50 ms for the active modal widget; the timer still fires inside a box's own modal
  // loop, so boxes opened at start or by a step are seen without any hook in the program.
  BoxAnswerer() {
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::look);
    timer_.start(50);
  }
  // The prefix of every picture name for the state being run.
  QString state;
  // Consumed from the front by answer(), one per box that has a "No" button; once empty, each
  // further question gets "No".
  std::deque<bool> answers;  // to the questions, in turn; then "No"
  // The name of the state's next picture: "12-riga-x7-03-finestra".
  QString next(const QString& what) {
    // count_ is shared by box pictures and step pictures, so names sort in the order they were
    // taken; the number is padded to two digits, so a hundredth picture would have three.
    return QString("%1-%2-%3").arg(state).arg(++count_, 2, 10, QChar('0')).arg(what);
  }

 private:
  void look() {
    // Only QMessageBox is handled; any other modal window is left open.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The property marks a box as taken, so the 50 ms polls during the 250 ms wait don't schedule
    // it a second time.
    if (!box || box->property("pictured").toBool()) return;
    box->setProperty("pictured", true);
    // The delay lets the box paint before the grab; with the box as context, the call is dropped
    // if the box is destroyed first.
    QTimer::singleShot(250, box, [this, box] { answer(box); });
  }
  void answer(QMessageBox* box) {
    // The picture is taken before any button is clicked, so it shows the box as the user first
    // sees it.
    const QString name = next("box");
    picture(name);
    // A box fits when its frame, title bar included, lies wholly inside the primary screen's
    // geometry.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = box->frameGeometry();
    auto buttonText = [](QAbstractButton* b) { return b ? b->text() : QString("-"); };
    // Indexed by QMessageBox::Icon, whose values NoIcon, Information, Warning, Critical and
    // Question are 0 to 4 in that order.
    static const char* icons[] = {"nessuna", "informazione", "avviso", "errore", "domanda"};
    *boxLog << name << "  " << frame.width() << "x" << frame.height() << " at " << frame.x() << "," << frame.y()
            << (screen.contains(frame) ? "  fits" : "  DOES NOT FIT") << "  icon " << icons[box->icon()]
            << "  default " << buttonText(box->defaultButton()) << "  esc " << buttonText(box->escapeButton())
            << "\n    " << box->text() << "\n";
    // Flushed after each box, so boxes.txt holds every box logged so far even if a later state
    // stops the run.
    boxLog->flush();
    // A box with a "No" button counts as a question: the front answer picks Yes (true) or No, and
    // an empty queue gives No. For example, answers {true} answer the first question Yes and the
    // second No. Any other box gets its default button, or failing that its first button.
    QAbstractButton* press = box->defaultButton();
    if (QAbstractButton* no = box->button(QMessageBox::No)) {
      const bool yes = !answers.empty() && answers.front();
      if (!answers.empty()) answers.pop_front();
      press = yes ? box->button(QMessageBox::Yes) : no;
    } else if (!press) {
      press = box->buttons().value(0);
    }
    // The click closes the box and returns from its modal loop, so the code that opened it goes
    // on.
    press->click();
  }
  QTimer timer_;
  int count_ = 0;
};

// The archive's files, as read from the archive folder; each state changes them.
struct Files {
  // The raw bytes of arcena.sl1, datelista.txt and ruotanazionale.dat, read once in main; each
  // state writes changed copies and never alters these.
  std::string archive, dates, national;
};

// A two-byte header, then one record per draw: 10 wheels of 5 one-byte numbers, as someDraw
// builds. Draw d (1-based) starts at kHeader + kRecord * (d - 1), and wheel w's numbers are bytes
// 5*(w-1) to 5*(w-1)+4 of the record.
constexpr int kHeader = 2, kRecord = 50;

// Integer division counts only whole records: 2 + 50*7384 + 10 bytes give 7384 draws, and the
// partial record is ignored.
int draws(const std::string& archive) { return static_cast<int>((archive.size() - kHeader) / kRecord); }
// Keeps the header and the first n records; substr clamps, so an n past the end gives the whole
// archive.
std::string firstDraws(const std::string& archive, int n) { return archive.substr(0, kHeader + kRecord * n); }
// The first n lines of a list of lines of 18 characters and CR LF.
std::string firstLines(const std::string& text, int n) { return text.substr(0, 20 * static_cast<size_t>(n)); }
// Lines of dates after the list's last, a draw a day from 1 September 2026, each with its
// own weekday.
std::string datesAfter(int last, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i) {
    // The day runs 1 to 28 and the month moves on every 28 lines: i = 29 gives 1 October. With
    // count 30, the lines are dated 1 to 28 September and 1 to 2 October, numbered last+1 to
    // last+30.
    const int day = 1 + (i - 1) % 28, month = 9 + (i - 1) / 28;
    out += qv::formatDateLine(last + i, qv::weekdayOf(day, month, 2026), day, month, 2026) + "\r\n";
  }
  return out;
}
// The list's lines, split and joined again with CR LF.
std::vector<std::string> linesOf(const std::string& text) { return qv::splitLines(text); }
// Joins with CR LF, so an edited list keeps the 20-byte line layout that firstLines relies on.
std::string textOf(const std::vector<std::string>& lines) { return qv::joinLinesCrlf(lines); }
// A record that reads: wheel w holds w, w+10, ..., w+40.
std::string someDraw() {
  // Wheel 1 gets 1, 11, 21, 31, 41 and wheel 10 gets 10, 20, 30, 40, 50: five different numbers on
  // each wheel, none above 50.
  std::string record;
  for (int w = 1; w <= 10; ++w)
    for (int i = 0; i < 5; ++i) record += static_cast<char>(w + 10 * i);
  return record;
}

// Fills Form7's 50 number fields from someDraw and its four date fields, without confirming; the
// callers press BitBtn1 themselves.
void typeDraw(const QString& weekday, const QString& day, const QString& month, const QString& year) {
  const std::string record = someDraw();
  // The char is read as unsigned so each number is written as the value stored in the record.
  for (int k = 0; k < 50; ++k) Form7->Edit[k]->setText(QString::number(static_cast<unsigned char>(record[k])));
  Form7->ComboBox1->write(weekday);
  Form7->Edit51->setText(day);
  Form7->Edit52->setText(month);
  Form7->Edit53->setText(year);
}

// A step after the start: what it does, the answers to its questions, the name of the
// picture taken after it.
struct Step {
  // The name is used for the picture taken after the action.
  QString name;
  std::function<void()> action;
  // An empty default means every question during the step is answered "No".
  std::deque<bool> answers = {};
};

struct State {
  QString name;
  // The program folder's files, written from the archive's.
  std::function<void(const Files&, const QDir&)> prepare;
  std::deque<bool> answers;  // to the questions at start
  std::vector<Step> steps;
};

// nullopt leaves a file unwritten, so it is missing from the fresh folder, while "" writes it
// empty; the "mancante" and "vuota" states rely on this difference.
void writeFiles(const QDir& dir, const std::optional<std::string>& archive, const std::optional<std::string>& dates,
                const std::optional<std::string>& national) {
  if (archive) writeAll(dir.filePath("arcena.sl1"), *archive);
  if (dates) writeAll(dir.filePath("datelista.txt"), *dates);
  if (national) writeAll(dir.filePath("ruotanazionale.dat"), *national);
}

// Builds every state from the archive's bytes; two steps capture byte values from `files` when the
// list is built.
std::vector<State> states(const Files& files) {
  // The add of a draw through "Aggiungi Estrazione", with the date the window proposes
  // unless one is given.
  const auto openAdd = [] { Form1->BitBtn12->press(); };
  // Returns an action that types someDraw with the given date into the open Form7 and confirms it.
  const auto addWithDate = [](QString day, QString month, QString year, QString weekday) {
    return [=] {
      typeDraw(weekday, day, month, year);
      Form7->BitBtn1->press();
    };
  };
  // Types back the date the window itself filled in, so only the numbers change before the
  // confirm.
  const auto addProposed = [] {
    typeDraw(Form7->ComboBox1->text(), Form7->Edit51->text(), Form7->Edit52->text(), Form7->Edit53->text());
    Form7->BitBtn1->press();
  };
  // Writing a draw number into Form1's Edit7 is how a step brings that draw up in the main window.
  const auto show = [](int n) { return [n] { Form1->Edit7->write(QString::number(n)); }; };
  const auto editShown = [] { Form1->BitBtn26->press(); };
  const auto openDateEdit = [] { Form1->BitBtn35->press(); };
  const auto editDate = [](QString weekday, QString day, QString month, QString year) {
    return [=] {
      Form87->ComboBox1->write(weekday);
      Form87->Edit51->setText(day);
      Form87->Edit52->setText(month);
      Form87->Edit53->setText(year);
      Form87->BitBtn1->press();
    };
  };
  // All three files are written unchanged, so any box comes from the program rather than the data.
  const auto same = [](const Files& f, const QDir& d) { writeFiles(d, f.archive, f.dates, f.national); };
  // The archive is cut to 100 draws while the date list keeps every line.
  const auto cut100 = [](const Files& f, const QDir& d) {
    writeFiles(d, firstDraws(f.archive, 100), f.dates, f.national);
  };
  const auto cut100Kept = [](const Files& f, const QDir& d) {
    writeFiles(d, firstDraws(f.archive, 100), f.dates, f.national);
    writeAll(d.filePath("arcena2.sl1"), f.archive);
  };
  // Byte 7 of draw 10 is the third number of wheel 2; 200 lies outside the 1 to 50 range that
  // someDraw's numbers use.
  const auto badDraw10 = [](const Files& f, const QDir& d) {
    std::string archive = f.archive;
    archive[kHeader + kRecord * 9 + 7] = static_cast<char>(200);
    writeFiles(d, archive, f.dates, f.national);
  };
  // The last draw with a number out of range; with `generation`, arcena2.sl1 without it.
  const auto badLast = [](bool generation) {
    return [generation](const Files& f, const QDir& d) {
      std::string archive = f.archive;
      // The last record begins kRecord bytes before the end, which holds only when the archive has
      // no partial record.
      archive[archive.size() - kRecord + 7] = static_cast<char>(200);
      writeFiles(d, archive, f.dates, f.national);
      // The copy is the intact archive less its last draw, so the damaged draw has no counterpart
      // in it.
      if (generation) writeAll(d.filePath("arcena2.sl1"), firstDraws(f.archive, draws(f.archive) - 1));
    };
  };
  const auto last = [] { Form1->BitBtn4->press(); };
  // The archive with byte `k` of draw `d` changed to `value`.
  const auto withByte = [](int d, int k, int value, bool generation) {
    return [=](const Files& f, const QDir& dir) {
      std::string archive = f.archive;
      // Byte k of draw d, counted with the same layout as kRecord.
      archive[kHeader + kRecord * (d - 1) + k] = static_cast<char>(value);
      writeFiles(dir, archive, f.dates, f.national);
      // The copy is the intact archive, so it holds the right value of the changed byte.
      if (generation) writeAll(dir.filePath("arcena2.sl1"), f.archive);
    };
  };
  // The list with line `d` dated `day`/`month`/`year`, with its own weekday.
  const auto redated = [](int d, int day, int month, int year) {
    return [=](const Files& f, const QDir& dir) {
      std::vector<std::string> lines = linesOf(f.dates);
      // The weekday is computed for the new date, so only the date in the line is wrong, not its
      // agreement with the weekday.
      lines[d - 1] = qv::formatDateLine(d, qv::weekdayOf(day, month, year), day, month, year);
      writeFiles(dir, f.archive, textOf(lines), f.national);
    };
  };
  // As `redated`, with the list before kept as datelista.bak.
  const auto redatedKept = [redated](int d, int day, int month, int year) {
    return [=](const Files& f, const QDir& dir) {
      // The damaged list is written first, then the original list as datelista.bak.
      redated(d, day, month, year)(f, dir);
      writeAll(dir.filePath("datelista.bak"), f.dates);
    };
  };
  // Draw 7300 with a 0 on Bari; in arcena2.sl1 a 0 on Cagliari, or (`otherNumbers`) the
  // numbers of draw 7299 on Cagliari.
  const auto bothDamaged = [](bool otherNumbers) {
    return [=](const Files& f, const QDir& dir) {
      std::string archive = f.archive, copy = f.archive;
      // The start of draw 7300; at + 1 is the second number of wheel 1 (Bari), and at + 5 to at +
      // 9 is wheel 2 (Cagliari).
      const size_t at = kHeader + kRecord * 7299;
      archive[at + 1] = '\0';
      // With otherNumbers, the copy's Cagliari numbers are draw 7299's, so the copy is readable
      // but differs from the main archive.
      if (otherNumbers) copy.replace(at + 5, 5, f.archive.substr(at - kRecord + 5, 5));
      else copy[at + 6] = '\0';
      writeFiles(dir, archive, f.dates, f.national);
      writeAll(dir.filePath("arcena2.sl1"), copy);
    };
  };
  // One shared action for every add on 22/08/2026 as a Saturday.
  const auto add2208 = addWithDate("22", "08", "2026", "sabato");
  // Line 7381 of the list with "x7" for its day.
  const auto x7 = [](const Files& f) {
    std::string dates = f.dates;
    dates.replace(20 * 7380 + 8, 2, "x7");
    return dates;
  };
  return {
      // Draw 7002 of martedì 22/10/2024, after n° 7001 of sabato 19/10.
      {"00-integro", same, {}, {{"data-7002", show(7002)}, {"modifica-data", openDateEdit},
                                {"data-di-un-altra", editDate("sabato", "19", "10", "2024")},
                                {"data-giorno-sbagliato", editDate("martedì", "21", "10", "2024")},
                                {"data-domanda", editDate("lunedì", "21", "10", "2024")},
                                {"data-uguale", editDate("martedì", "22", "10", "2024")},
                                {"aggiungi", openAdd},
                                {"aggiungi-sera-presa", addWithDate("21", "08", "2026", "venerdì")},
                                {"aggiungi-giorno-sbagliato", addWithDate("22", "08", "2026", "lunedì")}}},
      {"01-arcena-100", cut100, {}, {{"aggiungi", openAdd}, {"aggiungi-proposta", addProposed}}},
      {"02-arcena-100-copia", cut100Kept, {}, {}},
      {"03-arcena-100-dopo-aggiunta",
       [](const Files& f, const QDir& d) {
         // A 100-draw archive with one date line past the full archive's draws; arcena2.sl1 and
         // datelista.bak hold the full archive and the list before that line.
         writeFiles(d, firstDraws(f.archive, 100), f.dates + datesAfter(draws(f.archive), 1), f.national);
         writeAll(d.filePath("arcena2.sl1"), f.archive);
         writeAll(d.filePath("datelista.bak"), f.dates);
       },
       {},
       {}},
      {"04-arcena-vuoto", [](const Files& f, const QDir& d) { writeFiles(d, "", f.dates, f.national); }, {},
       {{"modifica-estrazione", editShown}}},
      {"05-arcena-vuoto-copia",
       [](const Files& f, const QDir& d) {
         // Unlike state 06, arcena.sl1 exists here but holds no bytes.
         writeFiles(d, "", f.dates, f.national);
         writeAll(d.filePath("arcena2.sl1"), f.archive);
       },
       {},
       {}},
      {"06-arcena-mancante", [](const Files& f, const QDir& d) { writeFiles(d, {}, f.dates, f.national); }, {}, {}},
      {"07-arcena-mancante-copia",
       [](const Files& f, const QDir& d) {
         writeFiles(d, {}, f.dates, f.national);
         writeAll(d.filePath("arcena2.sl1"), f.archive);
       },
       {},
       {}},
      {"08-estrazione-illeggibile", badDraw10, {}, {{"modifica-estrazione", editShown}, {"aggiungi", openAdd}}},
      {"09-illeggibile-aggiunta", badDraw10, {},
       {{"aggiungi", openAdd}, {"aggiungi-22-08-2026", addWithDate("22", "08", "2026", "sabato")},
        {"aggiungi-proposta",
         [=] {
           // The add window is closed and opened again, so the proposed date is the one offered
           // after the earlier add.
           Form7->close();
           openAdd();
           addProposed();
         }}}},
      {"10-datelista-vuota", [](const Files& f, const QDir& d) { writeFiles(d, f.archive, "", f.national); }, {}, {}},
      {"11-datelista-mancante", [](const Files& f, const QDir& d) { writeFiles(d, f.archive, {}, f.national); }, {},
       {}},
      {"12-riga-x7", [x7](const Files& f, const QDir& d) { writeFiles(d, f.archive, x7(f), f.national); }, {},
       {{"modifica-estrazione", editShown, {true}},
        {"estrazione-7381", show(7381)},
        {"modifica-data", openDateEdit},
        {"data-7381", editDate("lunedì", "17", "08", "2026"), {true}}}},
      {"13-riga-x7-copia",
       [x7](const Files& f, const QDir& d) {
         writeFiles(d, f.archive, x7(f), f.national);
         writeAll(d.filePath("datelista.bak"), f.dates);
       },
       {},
       {}},
      {"14-date-avanti-30",
       [](const Files& f, const QDir& d) {
         writeFiles(d, f.archive, f.dates + datesAfter(draws(f.archive), 30), f.national);
       },
       {},
       {}},
      {"15-date-mancanti-40",
       [](const Files& f, const QDir& d) {
         // The list is 40 lines short of the archive, and the copy is one draw short of it.
         writeFiles(d, f.archive, firstLines(f.dates, draws(f.archive) - 40), f.national);
         writeAll(d.filePath("arcena2.sl1"), firstDraws(f.archive, draws(f.archive) - 1));
       },
       {},
       {}},
      {"16-copia-piu-lunga",
       [](const Files& f, const QDir& d) {
         writeFiles(d, f.archive, f.dates, f.national);
         // The copy holds the whole archive plus two extra records, so it is longer than the main
         // file.
         writeAll(d.filePath("arcena2.sl1"), f.archive + someDraw() + someDraw());
       },
       {},
       {}},
      {"17-record-parziale",
       [](const Files& f, const QDir& d) { writeFiles(d, f.archive + std::string(10, '\x07'), f.dates, f.national); },
       {},
       {}},
      {"18-archivio-vuoto", [](const Files& f, const QDir& d) { writeFiles(d, "", "", f.national); }, {},
       {{"modifica-estrazione", editShown}, {"aggiungi", openAdd}, {"aggiungi-proposta", addProposed}}},
      {"19-nazionale-illeggibile",
       [](const Files& f, const QDir& d) {
         std::string national = f.national;
         // Two characters of the national file are overwritten with text holding a letter.
         national.replace(16 * 10 + 3, 2, "x3");
         writeFiles(d, f.archive, f.dates, national);
       },
       {},
       {}},
      {"20-nazionale-mancante", [](const Files& f, const QDir& d) { writeFiles(d, f.archive, f.dates, {}); }, {}, {}},
      {"21-cartella-modifica-file",
       [](const Files& f, const QDir& d) {
         writeFiles(d, f.archive, f.dates, f.national);
         // An empty .modifica file sits in the program folder beside the archive.
         writeAll(d.filePath(".modifica"), "");
       },
       {},
       {{"aggiungi", openAdd}, {"aggiungi-22-08-2026", addWithDate("22", "08", "2026", "sabato")}}},
      {"22-riga-vuota-inserita",
       [](const Files& f, const QDir& d) {
         std::vector<std::string> lines = linesOf(f.dates);
         // The empty line is inserted before index 3692, so every later line moves down one place
         // and the list has one line too many.
         lines.insert(lines.begin() + 3692, "");
         writeFiles(d, f.archive, textOf(lines), f.national);
       },
       {},
       {{"estrazione-6732", show(6732)}}},
      {"23-riga-calendario-vuota",
       [](const Files& f, const QDir& d) {
         std::vector<std::string> lines = linesOf(f.dates);
         lines[3692].clear();
         writeFiles(d, f.archive, textOf(lines), f.national);
       },
       {},
       {}},
      {"24-datelista-mancante-206",
       [](const Files& f, const QDir& d) {
         // 206 draws with no datelista.txt; the copy and datelista.bak both stop at 205.
         writeFiles(d, firstDraws(f.archive, 206), {}, f.national);
         writeAll(d.filePath("arcena2.sl1"), firstDraws(f.archive, 205));
         writeAll(d.filePath("datelista.bak"), firstLines(f.dates, 205));
       },
       {},
       {{"aggiungi", openAdd}, {"aggiungi-proposta", addProposed}}},
      {"25-righe-scambiate",
       [](const Files& f, const QDir& d) {
         std::vector<std::string> lines = linesOf(f.dates);
         std::swap(lines[6999], lines[7000]);
         writeFiles(d, f.archive, textOf(lines), f.national);
       },
       {},
       {{"estrazione-7000", show(7000)}}},
      {"26-nazionale-corta",
       [](const Files& f, const QDir& d) {
         std::vector<std::string> lines = linesOf(f.national);
         // Only the last line of the national file is cut to 5 characters.
         lines.back().resize(5);
         writeFiles(d, f.archive, f.dates, textOf(lines));
       },
       {},
       {}},
      {"27-riga-7000-persa",
       [](const Files& f, const QDir& d) {
         std::vector<std::string> lines = linesOf(f.dates);
         lines.erase(lines.begin() + 6999);
         writeFiles(d, f.archive, textOf(lines), f.national);
       },
       {},
       {{"estrazione-7000", show(7000)},
        {"estrazione-7001", show(7001)},
        {"aggiungi", openAdd},
        {"aggiungi-22-08-2026", addWithDate("22", "08", "2026", "sabato")},
        {"estrazione-7000-di-nuovo", show(7000)},
        {"modifica-data", openDateEdit},
        {"data-7000", editDate("venerdì", "18", "10", "2024"), {true}}}},
      {"28-ultima-illeggibile", badLast(false), {}, {{"ultima", last}, {"aggiungi", openAdd}}},
      {"29-ultima-illeggibile-copia", badLast(true), {}, {{"ultima", last}}},
      {"30-ultima-illeggibile-copia-si", badLast(true), {true},
       {{"aggiungi", openAdd}, {"aggiungi-21-08-2026", addWithDate("21", "08", "2026", "venerdì")}}},
      {"31-centro-illeggibile-copia",
       [](const Files& f, const QDir& d) {
         std::string archive = f.archive;
         // The same damage as badDraw10, but on draw 7000, far from the end; the copy lacks only
         // the last draw, so it does hold draw 7000.
         archive[kHeader + kRecord * 6999 + 7] = static_cast<char>(200);
         writeFiles(d, archive, f.dates, f.national);
         writeAll(d.filePath("arcena2.sl1"), firstDraws(f.archive, draws(f.archive) - 1));
       },
       {},
       {{"estrazione-7000", show(7000)}}},
      {"32-centro-illeggibile",
       [](const Files& f, const QDir& d) {
         std::string archive = f.archive;
         archive[kHeader + kRecord * 6999 + 7] = static_cast<char>(200);
         writeFiles(d, archive, f.dates, f.national);
       },
       {},
       {{"estrazione-7000", show(7000)}}},
      {"33-nazionale-3-corta",
       [](const Files& f, const QDir& d) {
         std::vector<std::string> lines = linesOf(f.national);
         // The national file loses its last three lines.
         lines.resize(lines.size() - 3);
         writeFiles(d, f.archive, f.dates, textOf(lines));
       },
       {},
       {{"estrazione-7381", show(7381)}}},
      {"34-giorno-sbagliato",
       [](const Files& f, const QDir& d) {
         std::vector<std::string> lines = linesOf(f.dates);
         lines[7099] = "7100 01 11 04 2025";
         writeFiles(d, f.archive, textOf(lines), f.national);
       },
       {},
       {{"estrazione-7100", show(7100)}}},
      {"35-datelista-una-riga-corta",
       [](const Files& f, const QDir& d) { writeFiles(d, f.archive, firstLines(f.dates, draws(f.archive) - 1), f.national); },
       {},
       {{"ultima", last}, {"aggiungi", openAdd}, {"aggiungi-22-08-2026", add2208}}},
      {"36-datelista-tre-righe-corte",
       [](const Files& f, const QDir& d) { writeFiles(d, f.archive, firstLines(f.dates, draws(f.archive) - 3), f.national); },
       {},
       {{"ultima", last}}},
      {"37-datelista-vuota-copia-corta",
       [](const Files& f, const QDir& d) {
         writeFiles(d, f.archive, "", f.national);
         // datelista.txt is empty, while the backup lacks only the last line.
         writeAll(d.filePath("datelista.bak"), firstLines(f.dates, draws(f.archive) - 1));
       },
       {},
       {{"ultima", last}, {"aggiungi", openAdd}, {"aggiungi-22-08-2026", add2208}}},
      // Draw 7300 with a 0 among the numbers of Bari, then a number twice on Roma.
      {"38-zero-su-bari", withByte(7300, 1, 0, false), {},
       {{"estrazione-7300", show(7300)}, {"aggiungi", openAdd}, {"aggiungi-22-08-2026", add2208}}},
      {"39-zero-su-bari-copia", withByte(7300, 1, 0, true), {}, {{"estrazione-7300", show(7300)}}},
      {"40-numero-ripetuto",
       [](const Files& f, const QDir& d) {
         std::string archive = f.archive;
         // Bytes 35 to 39 are wheel 8; copying byte 35 over byte 36 puts one number twice on that
         // wheel.
         archive[kHeader + kRecord * 7299 + 36] = archive[kHeader + kRecord * 7299 + 35];
         writeFiles(d, archive, f.dates, f.national);
       },
       {},
       {{"estrazione-7300", show(7300)},
        {"modifica-estrazione-senza-correggere", editShown},
        {"modifica-estrazione",
         [number = static_cast<unsigned char>(files.archive[kHeader + kRecord * 7299 + 36])] {
           Form1->caselle[36]->setText(QString::number(number));
           Form1->BitBtn26->press();
         },
         {true}}}},
      {"41-numero-ripetuto-copia",
       [](const Files& f, const QDir& d) {
         std::string archive = f.archive;
         archive[kHeader + kRecord * 7299 + 36] = archive[kHeader + kRecord * 7299 + 35];
         writeFiles(d, archive, f.dates, f.national);
         // The copy is the intact archive, so it holds the value that was overwritten.
         writeAll(d.filePath("arcena2.sl1"), f.archive);
       },
       {},
       {{"estrazione-7300", show(7300)}}},
      {"42-riga-7000-persa-copia-rovinata",
       [](const Files& f, const QDir& d) {
         std::vector<std::string> lines = linesOf(f.dates);
         lines.erase(lines.begin() + 6999);
         writeFiles(d, f.archive, textOf(lines), f.national);
         std::vector<std::string> copy = linesOf(f.dates);
         copy.erase(copy.begin() + 3300);
         writeAll(d.filePath("datelista.bak"), textOf(copy));
       },
       {},
       {{"estrazione-7000", show(7000)}, {"aggiungi", openAdd}, {"aggiungi-22-08-2026", add2208}}},
      {"43-datelista-bom",
       [](const Files& f, const QDir& d) { writeFiles(d, f.archive, "\xEF\xBB\xBF" + f.dates, f.national); }, {},
       {{"estrazione-7000", show(7000)}}},
      {"44-datelista-utf16",
       [](const Files& f, const QDir& d) {
         std::string utf16 = "\xFF\xFE";
         // Each byte is followed by a zero byte after the FF FE mark, which is UTF-16LE for the
         // ASCII text of the list.
         for (const char c : f.dates) (utf16 += c) += '\0';
         // An empty list is written empty, without the two mark bytes.
         writeFiles(d, f.archive, f.dates.empty() ? "" : utf16, f.national);
       },
       {},
       {{"estrazione-7000", show(7000)}, {"aggiungi", openAdd}, {"aggiungi-22-08-2026", add2208}}},
      // Draw 5000 with 91 on Palermo and no copy: the right number typed over the "?".
      {"45-numero-91-modifica", withByte(5000, 30, 91, false), {},
       {{"estrazione-5000", show(5000)},
        {"modifica-estrazione-senza-numero", editShown},
        {"modifica-estrazione",
         [number = static_cast<unsigned char>(files.archive[kHeader + kRecord * 4999 + 30])] {
           // Byte 30 is the first number of wheel 7; its intact value is captured from the archive
           // and typed over the "?" before saving.
           Form1->caselle[30]->setText(QString::number(number));
           Form1->BitBtn26->press();
         },
         {true}}}},
      {"46-data-2030", redated(7000, 18, 10, 2030), {},
       {{"estrazione-7000", show(7000)},
        {"modifica-data", openDateEdit},
        {"data-7000", editDate("venerdì", "18", "10", "2024"), {true}}}},
      {"47-ultima-un-anno-avanti", redated(7384, 20, 8, 2027), {},
       {{"aggiungi", openAdd},
        {"aggiungi-22-08-2026", add2208},
        {"ultima", [] {
           // Form7 is still open after the add, so it is closed before BitBtn4 is pressed on the
           // main window.
           Form7->close();
           Form1->BitBtn4->press();
         }},
        {"modifica-data", openDateEdit},
        {"data-7384", editDate("venerdì", "21", "08", "2026"), {true}},
        {"aggiungi-di-nuovo", [=] {
           // Types the same Saturday date again after the date of draw 7384 has been edited.
           openAdd();
           typeDraw("sabato", "22", "08", "2026");
           Form7->BitBtn1->press();
         }}}},
      // Draw 7300 with a 0 on Bari, its copy in arcena2.sl1 with a 0 on Cagliari: mended from the two.
      {"48-zero-su-bari-copia-zero-su-cagliari", bothDamaged(false), {},
       {{"estrazione-7300", show(7300)}, {"aggiungi", openAdd}, {"aggiungi-22-08-2026", add2208}}},
      // The copy reads Bari but has other numbers on Cagliari: asked, both shown ("No" to all).
      {"49-copia-diversa-su-cagliari", bothDamaged(true), {}, {{"estrazione-7300", show(7300)}}},
      // Draw 7000 dated a year later, datelista.bak holding its date: offered, answered "No", then the add.
      {"50-data-7000-anno-dopo-copia", redatedKept(7000, 18, 10, 2025), {},
       {{"estrazione-7000", show(7000)}, {"aggiungi", openAdd}, {"aggiungi-22-08-2026", add2208}}},
      // Draw 7000 dated a year earlier, no copy: the box names draw 7000, not 6999.
      {"51-data-7000-anno-prima", redated(7000, 18, 10, 2023), {}, {{"estrazione-7000", show(7000)}}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  qv::Application app(argc, argv);
  qv::look::applyApplicationLook();
  // The two folders are required; any arguments after them are state names.
  if (argc < 3) {
    QTextStream(stderr) << "uso: qv_damage_screenshots <cartella-immagini> <cartella-archivio> [stato ...]\n";
    return 2;
  }
  // Made absolute because each state changes the current folder, and picture() must still find
  // this one.
  outFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(outFolder);
  const QDir archive(QString::fromLocal8Bit(argv[2]));
  // Each file is read once; a missing one becomes an empty string.
  const Files files{readAll(archive.filePath("arcena.sl1")), readAll(archive.filePath("datelista.txt")),
                    readAll(archive.filePath("ruotanazionale.dat"))};
  const QStringList only = QCoreApplication::arguments().mid(3);
  QFile logFile(QDir(outFolder).filePath("boxes.txt"));
  // Opened in text mode, so each "\n" in the log becomes the platform's line end.
  logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
  QTextStream log(&logFile);
  // Must be set before the first BoxAnswerer can log a box.
  boxLog = &log;

  // The registry, printer and desktop are the test double's; the boxes are the real ones.
  qv::TestPlatform quiet;
  // Per the comment above, this keeps the real message boxes, which BoxAnswerer then finds and
  // answers.
  qv::setDialogs(nullptr);
  // Deferred until app.exec() runs, so the program's windows, boxes and nested loops all work
  // inside a running event loop; app.quit() ends it once the last state is done.
  QTimer::singleShot(0, [&] {
    for (const State& state : states(files)) {
      if (!only.isEmpty() && !only.contains(state.name)) continue;
      // A fresh folder per state, removed when it goes out of scope at the end of the iteration.
      QTemporaryDir folder;
      state.prepare(files, QDir(folder.path()));
      // The folder becomes current before the windows are created, so the state's files are what
      // the run meets.
      QDir::setCurrent(folder.path());
      log << "== " << state.name << "\n";
      // A new answerer per state restarts the picture count at 1 and runs its timer only while the
      // state lasts.
      BoxAnswerer answerer;
      answerer.state = state.name;
      answerer.answers = state.answers;
      // Boxes raised while the windows are created and shown are answered from the state's start
      // answers.
      creaFinestre();
      Form1->show();
      settle();
      picture(answerer.next("finestra"));
      for (const Step& step : state.steps) {
        // Each step replaces whatever start or earlier answers remain, so unused ones never carry
        // over.
        answerer.answers = step.answers;
        qv::runGuarded(step.action);
        settle();
        picture(answerer.next(step.name));
      }
      // The windows are destroyed and the current folder is moved out of the temporary one before
      // that folder is removed.
      distruggiFinestre();
      QDir::setCurrent(QDir::rootPath());
    }
    app.quit();
  });
  return app.exec();
}
