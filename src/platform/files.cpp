#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "shared/errors.h"

namespace qv {
namespace {

[[noreturn]] void fail(const QString& what, const QString& name, const QString& reason) {
  throw FileError(QString("Errore: impossibile %1 il file \"%2\" (%3).").arg(what, name, reason).toStdString());
}

}  // namespace

QString filesFolder() {
  QDir dir(QDir::currentPath());
  if (!dir.exists("files") && !dir.mkdir("files"))
    throw FileError("Errore: impossibile creare la cartella \"files\".");
  return dir.absoluteFilePath("files");
}

bool fileExists(const QString& name) { return QFileInfo(name).isFile(); }

qint64 fileSize(const QString& name) {
  QFileInfo info(name);
  if (!info.isFile()) fail("leggere", name, "file non trovato");
  return info.size();
}

std::string readFile(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) fail("aprire", name, file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) fail("leggere", name, file.errorString());
  return bytes.toStdString();
}

void writeFileAtomically(const QString& name, const std::string& bytes) {
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) fail("scrivere", name, file.errorString());
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
    fail("scrivere", name, file.errorString());
  if (!file.commit()) fail("scrivere", name, file.errorString());
}

void copyFile(const QString& from, const QString& to) { writeFileAtomically(to, readFile(from)); }

void removeFile(const QString& name) {
  if (!QFileInfo::exists(name)) return;
  QFile file(name);
  if (!file.remove()) fail("eliminare", name, file.errorString());
}

}  // namespace qv
