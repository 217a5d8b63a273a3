#include "platform/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "shared/errors.h"

namespace qv {
namespace {

constexpr int kStallMilliseconds = 30000;
const char* kDefaultHost = "http://aggiornamenti.quadrivento.it";

QSettings settings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quadrivento", "impostazioni"); }

}  // namespace

void httpGet(const QString& url, const QString& fileName, const Progress& progress) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    throw FileError(QString("Errore: impossibile scrivere il file \"%1\".").arg(fileName).toStdString());

  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url)};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = manager.get(request);

  QEventLoop loop;
  QTimer stall;
  stall.setSingleShot(true);
  bool stalled = false;
  QObject::connect(&stall, &QTimer::timeout, &loop, [&] {
    stalled = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    file.write(reply->readAll());
    stall.start(kStallMilliseconds);
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
    if (progress) progress(received, total);
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  stall.start(kStallMilliseconds);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  file.write(reply->readAll());

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QString reason = stalled ? QString("nessuna risposta dal server") : reply->errorString();
  const bool ok = !stalled && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
  reply->deleteLater();
  if (!ok) {
    file.cancelWriting();
    throw Error(QString("Errore nello scaricamento di %1: %2").arg(url, status ? QString("HTTP %1").arg(status) : reason).toStdString());
  }
  if (!file.commit())
    throw FileError(QString("Errore: impossibile scrivere il file \"%1\".").arg(fileName).toStdString());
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
}

}  // namespace qv
