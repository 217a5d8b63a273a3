/*
 * Downloads a URL into a file through a FileWriter and turns every failure into a DownloadError
 * whose message is an Italian prefix naming the URL followed by one cause; it also keeps the
 * update host and the download deadline in the user's INI settings. httpGet runs a local event
 * loop. During it, readyRead feeds the body to the writer, while a single-shot timer and the size
 * checks abort the reply. After the loop, the outcome is checked in a fixed order, and only then
 * does commit put the file in place. longestDownloadCause builds every cause httpGet can write to
 * find the longest one.
 */
#include "platform/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/byte_sizes.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace qv {
namespace {

// Used whenever the setting is missing, zero or negative.
constexpr int kDefaultDeadlineSeconds = 60;
const char* kDefaultHost = "http://aggiornamenti.quadrivento.it";

// Each call opens the same user-scope INI store, so reads and writes each go through a fresh
// object.
QSettings settings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quadrivento", "impostazioni"); }

std::string failurePrefix(const QString& url) { return "Errore nello scaricamento di " + url.toStdString() + ": "; }

// The causes of a failed download, each after failurePrefix.
std::string redirectCause(int status) {
  return "il server rimanda a un altro indirizzo (HTTP " + std::to_string(status) +
         "), che il programma non segue: controlla l'indirizzo del server degli aggiornamenti.";
}
std::string statusCause(int status) {
  return "il server ha risposto con l'errore HTTP " + std::to_string(status) + ".";
}
std::string deadlineCause(int seconds) {
  return "il server non ha completato l'invio entro " + std::to_string(seconds) + " secondi.";
}
std::string tooLargeCause(qint64 maxBytes) { return "il file supera il limite di " + sizeText(maxBytes) + "."; }
std::string shortBodyCause(qint64 received, qint64 length) {
  return "trasferimento interrotto (" + groupedNumber(received) + " byte ricevuti su " + groupedNumber(length) + ").";
}
const std::string kCorruptPackingCause =
    "il server ha inviato il file compresso, ma i dati compressi sono danneggiati e non si possono leggere.";

// What the network layer reports, in Italian: its own texts are English.
constexpr std::pair<QNetworkReply::NetworkError, const char*> kNetworkCauses[] = {
    {QNetworkReply::ConnectionRefusedError, "il server ha rifiutato la connessione."},
    {QNetworkReply::RemoteHostClosedError, "il server ha chiuso la connessione."},
    {QNetworkReply::HostNotFoundError, "server non trovato: controlla la connessione a internet e l'indirizzo del "
                                       "server degli aggiornamenti."},
    {QNetworkReply::TimeoutError, "il server non risponde."},
    {QNetworkReply::SslHandshakeFailedError, "la connessione sicura con il server non è riuscita."},
    {QNetworkReply::TemporaryNetworkFailureError, "nessuna connessione a internet."},
    {QNetworkReply::NetworkSessionFailedError, "nessuna connessione a internet."},
    {QNetworkReply::BackgroundRequestNotAllowedError, "nessuna connessione a internet."},
    {QNetworkReply::ProxyConnectionRefusedError, "il proxy della rete ha rifiutato la connessione."},
    {QNetworkReply::ProxyConnectionClosedError, "il proxy della rete ha chiuso la connessione."},
    {QNetworkReply::ProxyNotFoundError, "proxy della rete non trovato."},
    {QNetworkReply::ProxyTimeoutError, "il proxy della rete non risponde."},
    {QNetworkReply::ProxyAuthenticationRequiredError, "il proxy della rete chiede nome utente e password."},
    {QNetworkReply::UnknownProxyError, "errore del proxy della rete."},
    {QNetworkReply::ProtocolUnknownError, "indirizzo non valido: il programma scarica solo da indirizzi http:// "
                                          "o https://."},
    {QNetworkReply::ProtocolInvalidOperationError, "il server ha inviato una risposta non valida."},
    {QNetworkReply::ProtocolFailure, "il server ha inviato una risposta non valida."},
};
std::string networkCause(QNetworkReply::NetworkError error) {
  for (const auto& [code, cause] : kNetworkCauses)
    if (code == error) return cause;
  // A code missing from the table falls back to its number, so every error still gets a cause.
  return "errore di rete n° " + std::to_string(error) + ".";
}

}  // namespace

std::string longestDownloadCause(const QString& url) {
  // Every cause httpGet writes, each with its longest numbers.
  constexpr qint64 kMost = std::numeric_limits<qint64>::max();
  // Each cause is built with the widest numbers it can show: a three-digit status, and the int and
  // qint64 maxima for the deadline, the limit and the byte counts.
  std::vector<std::string> causes = {redirectCause(308),
                                     statusCause(599),
                                     deadlineCause(std::numeric_limits<int>::max()),
                                     tooLargeCause(kMost),
                                     shortBodyCause(kMost, kMost),
                                     kCorruptPackingCause,
                                     networkCause(QNetworkReply::UnknownNetworkError)};
  // Every table entry is passed through networkCause, giving exactly the text httpGet would write
  // for it.
  for (const auto& [code, cause] : kNetworkCauses) causes.push_back(networkCause(code));
  const auto longest = std::max_element(causes.begin(), causes.end(),
                                        [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  return failurePrefix(url) + *longest;
}

void httpGet(const QString& url, const QString& fileName, qint64 maxBytes, const Progress& progress) {
  // The writer comes first: any throw before commit() destroys it, which removes the new file and
  // leaves fileName as it was.
  FileWriter file(fileName);
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url)};
  // A 3xx reply comes back as it is and is reported below, never followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = manager.get(request);

  // What ended the transfer before its end, if anything: the deadline, the size limit,
  // or a write to the file.
  std::optional<DownloadError::Kind> stopped;
  std::exception_ptr writeError;
  // The reason is recorded before the abort; the abort then ends the reply, and its finished
  // signal quits the loop. The recorded reason later wins over the cancel error the abort leaves
  // on the reply.
  auto stop = [&](DownloadError::Kind why) {
    stopped = why;
    reply->abort();
  };
  qint64 received = 0;
  // Once a stop or a write error is recorded, later chunks are neither counted nor written.
  // Example: with maxBytes 1000, chunks of 600 and 500 bring received to 1100, so the second chunk
  // is never written and the download stops as TooLarge.
  auto drain = [&] {
    if (stopped || writeError) return;
    const QByteArray chunk = reply->readAll();
    received += chunk.size();
    if (received > maxBytes) return stop(DownloadError::TooLarge);
    try {
      // A FileError is kept and rethrown after the loop rather than thrown out of the slot into
      // Qt's event loop.
      file.append(std::string_view(chunk.constData(), static_cast<size_t>(chunk.size())));
    } catch (const FileError&) {
      writeError = std::current_exception();
      reply->abort();
    }
  };

  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  // The deadline covers the whole transfer, from start to end, and not only time spent idle.
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { stop(DownloadError::Deadline); });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced length above the limit stops the download before any of the body is read.
    if (length.isValid() && length.toLongLong() > maxBytes) stop(DownloadError::TooLarge);
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 done, qint64 total) {
    if (progress) progress(done, total);
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  const int seconds = downloadDeadlineSeconds();
  deadline.start(seconds * 1000);
  // Windows still repaint, but clicks and keys wait until the loop ends. A reply already finished
  // would never emit finished again, so the loop is skipped.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Picks up bytes still buffered when the loop ended; it does nothing after a stop or a write
  // error.
  drain();

  // A write error comes first, then the recorded stops, then the status, the length, the content
  // and lastly any network error.
  if (writeError) std::rethrow_exception(writeError);
  const std::string where = failurePrefix(url);
  if (stopped == DownloadError::Deadline) throw DownloadError(*stopped, where + deadlineCause(seconds));
  if (stopped == DownloadError::TooLarge) throw DownloadError(*stopped, where + tooLargeCause(maxBytes));
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 300 && status < 400) throw DownloadError(DownloadError::Network, where + redirectCause(status));
  // Status 0 means no HTTP reply at all; that case is left to the network check below.
  if (status && (status < 200 || status >= 300))
    throw DownloadError(DownloadError::Network, where + statusCause(status));
  // A connection closed before the declared length is a transfer cut short, whether
  // or not the network layer reports an error; the status came before the cut.
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  // Example: a declared 5000 bytes with 3200 received fails here even when the reply reports no
  // error.
  if (length.isValid() && length.toLongLong() != received)
    throw DownloadError(DownloadError::Network, where + shortBodyCause(received, length.toLongLong()));
  // A body sent compressed that does not unpack is the only content error of a 2xx reply.
  if (reply->error() == QNetworkReply::UnknownContentError && reply->hasRawHeader("Content-Encoding"))
    throw DownloadError(DownloadError::Network, where + kCorruptPackingCause);
  // A reply without a status fails here even when it reports no error.
  if (reply->error() != QNetworkReply::NoError || !status)
    throw DownloadError(DownloadError::Network, where + networkCause(reply->error()));
  // Reached only when every check has passed; only then is the downloaded file put in place of
  // fileName.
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
  // Zero or a negative value removes the key, so downloadDeadlineSeconds returns the default
  // again.
  if (seconds <= 0) s.remove("aggiornamento/scadenza");
  else s.setValue("aggiornamento/scadenza", seconds);
  saveSettings(s);
}

}  // namespace qv
