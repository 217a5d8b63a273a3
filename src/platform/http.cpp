#include "platform/http.h"

#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <optional>

#include "platform/files.h"
#include "platform/registry.h"

namespace qv {
namespace {

constexpr int kDefaultDeadlineSeconds = 60;
const char* kDefaultHost = "http://aggiornamenti.quadrivento.it";

// A count as the user reads it, with the thousands grouped ("160.000").
std::string grouped(qint64 n) { return QLocale(QLocale::Italian).toString(n).toStdString(); }

// A size named as it is: in whole megabytes or kilobytes when it is one, else in bytes.
std::string sizeText(qint64 bytes) {
  constexpr qint64 kKB = 1024, kMB = 1024 * kKB;
  if (bytes > 0 && bytes % kMB == 0) return grouped(bytes / kMB) + " MB";
  if (bytes > 0 && bytes % kKB == 0) return grouped(bytes / kKB) + " KB";
  return grouped(bytes) + " byte";
}

QSettings settings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quadrivento", "impostazioni"); }

std::string failurePrefix(const QString& url) { return "Errore nello scaricamento di " + url.toStdString() + ": "; }

std::string redirectCause(const QString& url, int status) {
  return failurePrefix(url) + "il server rimanda a un altro indirizzo (HTTP " + std::to_string(status) +
         "), che il programma non segue: controlla l'indirizzo del server degli aggiornamenti.";
}

}  // namespace

std::string longestDownloadCause(const QString& url) { return redirectCause(url, 308); }

void httpGet(const QString& url, const QString& fileName, qint64 maxBytes, const Progress& progress) {
  FileWriter file(fileName);
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url)};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = manager.get(request);

  // What ended the transfer before its end, if anything: the deadline, the size limit,
  // or a write to the file.
  std::optional<DownloadError::Kind> stopped;
  std::exception_ptr writeError;
  auto stop = [&](DownloadError::Kind why) {
    stopped = why;
    reply->abort();
  };
  qint64 received = 0;
  auto drain = [&] {
    if (stopped || writeError) return;
    const QByteArray chunk = reply->readAll();
    received += chunk.size();
    if (received > maxBytes) return stop(DownloadError::TooLarge);
    try {
      file.append(std::string_view(chunk.constData(), static_cast<size_t>(chunk.size())));
    } catch (const FileError&) {
      writeError = std::current_exception();
      reply->abort();
    }
  };

  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { stop(DownloadError::Deadline); });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBytes) stop(DownloadError::TooLarge);
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 done, qint64 total) {
    if (progress) progress(done, total);
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  const int seconds = downloadDeadlineSeconds();
  deadline.start(seconds * 1000);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  drain();

  if (writeError) std::rethrow_exception(writeError);
  const std::string where = failurePrefix(url);
  if (stopped == DownloadError::Deadline)
    throw DownloadError(*stopped, where + "il server non ha completato l'invio entro " + std::to_string(seconds) +
                                      " secondi.");
  if (stopped == DownloadError::TooLarge)
    throw DownloadError(*stopped, where + "il file supera il limite di " + sizeText(maxBytes) + ".");
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 300 && status < 400) throw DownloadError(DownloadError::Network, redirectCause(url, status));
  if (status && (status < 200 || status >= 300))
    throw DownloadError(DownloadError::Network, where + "HTTP " + std::to_string(status));
  // A connection closed before the declared length is a transfer cut short, whether
  // or not the network layer reports an error; the status came before the cut.
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() != received)
    throw DownloadError(DownloadError::Network, where + "trasferimento interrotto (" + grouped(received) +
                                                    " byte ricevuti su " + grouped(length.toLongLong()) + ").");
  // A body sent compressed that does not unpack is the only content error of a 2xx reply.
  if (reply->error() == QNetworkReply::UnknownContentError && reply->hasRawHeader("Content-Encoding"))
    throw DownloadError(DownloadError::Network, where + "il server ha inviato il file compresso, ma i dati compressi "
                                                    "sono danneggiati e non si possono leggere.");
  if (reply->error() != QNetworkReply::NoError || !status)
    throw DownloadError(DownloadError::Network, where + reply->errorString().toStdString());
  file.commit();
}

QString downloadHost() {
  QString host = settings().value("aggiornamento/host").toString().trimmed();
  if (host.isEmpty()) host = kDefaultHost;
  while (host.endsWith('/')) host.chop(1);
  return host;
}

void setDownloadHost(const QString& host) {
  QSettings s = settings();
  if (host.isEmpty()) s.remove("aggiornamento/host");
  else s.setValue("aggiornamento/host", host);
  saveSettings(s);
}

int downloadDeadlineSeconds() {
  const int seconds = settings().value("aggiornamento/scadenza").toInt();
  return seconds > 0 ? seconds : kDefaultDeadlineSeconds;
}

void setDownloadDeadlineSeconds(int seconds) {
  QSettings s = settings();
  if (seconds <= 0) s.remove("aggiornamento/scadenza");
  else s.setValue("aggiornamento/scadenza", seconds);
  saveSettings(s);
}

}  // namespace qv
