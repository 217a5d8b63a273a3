/*
 * Keeps the national file's lines in a hidden memo and counts them, and wraps changes of that file
 * so the main archive reloads the national wheel afterwards. Button2Click reads the file, capped
 * at kMaxNationalBytes, and passes its bytes to carica. carica decodes them from CP1252, fills
 * RichEdit1 line by line and writes the count of filled lines into Edit2. testo re-encodes the
 * memo's lines for the parser.
 */
#include "archive/national_loader_window.h"

#include <QVBoxLayout>

#include "archive/archive_watch.h"
#include "archive/main_archive.h"
#include "archive/national.h"
#include "archive/repair_offer.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "shared/text.h"

TForm71* Form71 = nullptr;

TForm71::TForm71() : qv::Window("Form71", "Form71") {
  auto* layout = new QVBoxLayout(this);
  RichEdit1 = new qv::Memo("RichEdit1", this);
  Edit2 = new qv::EditBox("Edit2", this, "0");
  Button2 = new qv::Button("Button2", this, "Carica RN");
  BitBtn74 = new qv::Button("BitBtn74", this, "BitBtn74");
  for (QWidget* w : {static_cast<QWidget*>(RichEdit1), static_cast<QWidget*>(Edit2),
                     static_cast<QWidget*>(Button2), static_cast<QWidget*>(BitBtn74)})
    layout->addWidget(w);
  qv::bind(Button2, this, &TForm71::Button2Click);
}

void TForm71::Button2Click() {
  const QString name = qv::kNationalFileName;
  // The read text is looked up by the same name it was requested under.
  carica(qv::ShownFiles({{name, qv::kMaxNationalBytes}})[name]);
}

void TForm71::carica(const std::string& text) {
  // Memo and count are reset first, so if decoding throws, the window holds no lines and a count
  // of 0 rather than the previous file.
  RichEdit1->clear();
  Edit2->setText("0");
  const auto lines = qv::splitLines(qv::cp1252ToUtf8(text));
  QStringList shown;
  shown.reserve(static_cast<int>(lines.size()));
  for (const auto& line : lines) shown << QString::fromStdString(line);
  RichEdit1->setLines(shown);
  Edit2->setText(QString::number(qv::countFilledLines(lines, 20001)));
}

// The memo's lines are rejoined with '\n' and encoded back to CP1252, the reverse of carica's
// decoding.
std::string TForm71::testo() const { return qv::utf8ToCp1252(RichEdit1->lines().join('\n').toStdString()); }

std::optional<qv::NationalChange> cambiaNazionale(const std::function<qv::NationalChange()>& change) {
  std::optional<qv::NationalChange> made;
  try {
    // False from changeFromWindow means the file disagrees with its generation and the user was
    // already told, so nothing is reloaded.
    if (!qv::changeFromWindow([&] { made = change(); })) return std::nullopt;
  } catch (const qv::Error&) {
    // The wheel is reloaded before the error goes on, so it shows whatever the failed change left
    // on disk.
    qv::mainArchive().caricarn();
    throw;
  }
  // A refused change leaves the file as it was, so only a change actually made triggers the
  // reload.
  if (made->refusal.empty()) qv::mainArchive().caricarn();
  return made;
}
